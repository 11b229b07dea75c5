// The shop panel of the test scene, driven by path as a player's taps would.
#include <gtest/gtest.h>

#include "apps/drivo/game_registration.h"
#include "core/game_data.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "engine/engine.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/widgets.h"
#include "services/local_ad_network.h"

namespace {

class ShopSceneTest : public engine::testing::ResetFixture {
 protected:
  void ResetGame() override { GameData::Unload(); }
};

TEST_F(ShopSceneTest, TappingAnOfferPaysOnlyForAWatchedVideo) {
  drivo::RegisterGameTypes();
  engine::World world;
  GameData::Load();
  ASSERT_NE(engine::SceneManager::LoadSceneFile(engine::testing::DataPath() / "scenes" / "shop_test.json"), nullptr);
  ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
  world.StepSeconds(1);  // the panel fades in
  int coins = PlayerCoins::Coins();
  int blueprints = PlayerBlueprints::Blueprints();

  LocalAdNetwork::SetNextResult(RewardedVideoResult::Skipped);
  ASSERT_TRUE(engine::Widgets::Click("Canvas/Shop/Panel/Coins/Buy"));
  world.StepFrames(2);
  EXPECT_EQ(PlayerCoins::Coins(), coins);

  LocalAdNetwork::SetNextResult(RewardedVideoResult::Completed);
  ASSERT_TRUE(engine::Widgets::Click("Canvas/Shop/Panel/Coins/Buy"));
  world.StepFrames(2);  // one video at a time: a second request would take the first one's reward
  ASSERT_TRUE(engine::Widgets::Click("Canvas/Shop/Panel/Blueprints/Buy"));
  world.StepFrames(2);
  EXPECT_EQ(PlayerCoins::Coins(), coins + 300);
  EXPECT_EQ(PlayerBlueprints::Blueprints(), blueprints + 2);
}

}  // namespace
