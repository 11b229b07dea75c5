#include "services/ads_shower.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/register_core_services.h"
#include "core/shop_behaviour.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/platform/analytics.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "services/local_ad_network.h"
#include "services/register_services.h"

namespace {

class AdsShowerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterServices(engine::TypeRegistry::Global());
    GameData::Load();
  }
  void TearDown() override {
    LocalAdNetwork::SetNextResult(RewardedVideoResult::Completed);
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }
  engine::World world;
};

TEST_F(AdsShowerTest, RewardOnlyWhenTheVideoCompletes) {
  for (auto [result, rewarded] : {std::pair{RewardedVideoResult::Skipped, false},
                                  std::pair{RewardedVideoResult::Failed, false},
                                  std::pair{RewardedVideoResult::Completed, true}}) {
    LocalAdNetwork::SetNextResult(result);
    bool paid = false;
    AdsShower::ShowRewardedAd(AdsType::USE_ORDER, [&] { paid = true; });
    EXPECT_FALSE(paid);  // the video has not ended yet
    world.Step();
    EXPECT_EQ(paid, rewarded);
  }
}

TEST_F(AdsShowerTest, ShopOfferPaysCoinsAfterAWatchedVideo) {
  auto& shop = engine::GameObject::Create("Shop")->AddComponent<ShopBehaviour>();
  LocalAdNetwork::SetNextResult(RewardedVideoResult::Skipped);
  shop.ShowCoinsRewardedAd(300);
  world.Step();
  EXPECT_EQ(PlayerCoins::Coins(), 5000);
  LocalAdNetwork::SetNextResult(RewardedVideoResult::Completed);
  shop.ShowCoinsRewardedAd(300);
  world.Step();
  EXPECT_EQ(PlayerCoins::Coins(), 5300);
  EXPECT_TRUE(GameData::HasLocalSave());
}

TEST_F(AdsShowerTest, OnlyAWatchedShopVideoIsAnAnalyticsEvent) {
  auto& shop = engine::GameObject::Create("Shop")->AddComponent<ShopBehaviour>();
  for (auto result : {RewardedVideoResult::Skipped, RewardedVideoResult::Completed, RewardedVideoResult::Failed,
                      RewardedVideoResult::Completed}) {
    LocalAdNetwork::SetNextResult(result);
    shop.ShowBlueprintsRewardedAd(1);
    world.Step();
  }
  std::ifstream in(engine::LocalAnalytics::EventsFile());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, std::vector<std::string>(2, R"({"event":"watch_rewarded_ad","parameters":{}})"));
}

}  // namespace
