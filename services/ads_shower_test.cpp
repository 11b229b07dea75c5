/*
 * Drives the ads entry points and schedules in a stepped world, with LocalAdNetwork standing in
 * for the networks: a test sets the next video's result, or reads back the interstitial requests
 * that were noted. Rewards arrive during a world step, so tests step before checking them. The
 * cases cover rewards, shop payouts, analytics, schedule times, pausing and the manager's
 * lifetime.
 */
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
#include "engine/assets/scene_manager.h"
#include "engine/testing/test_support.h"
#include "engine/audio/register_audio.h"
#include "engine/platform/ads_service.h"
#include "engine/platform/analytics.h"
#include "engine/runtime/time.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "services/ads_manager_v2.h"
#include "services/local_ad_network.h"
#include "services/register_services.h"

namespace {

class AdsShowerTest : public engine::testing::ResetFixture {
 protected:
  // The base fixture resets first, then the types are registered, and only then is the saved game
  // loaded. The ad network is reset here and again in TearDown so that no chosen result or noted
  // request leaks between tests.
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterServices(engine::TypeRegistry::Global());
    GameData::Load();
    LocalAdNetwork::Reset();
  }
  void TearDown() override {
    LocalAdNetwork::Reset();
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
    // The callback captures a local of this loop pass by reference, which holds because the step
    // below ends the video within the same pass.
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
  // A new save starts with 5000 coins; the skipped video adds nothing, and the completed one later
  // brings the total to 5300.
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
  // Four videos are requested and two complete, so exactly two identical lines are expected, in
  // the file's exact text.
  EXPECT_EQ(lines, std::vector<std::string>(2, R"({"event":"watch_rewarded_ad","parameters":{}})"));
}

// The game seconds at which a scheduler asks for its interstitials.
std::vector<float> RequestTimes(engine::World& world, AdsShower& shower, float seconds, float buttonAt = -1) {
  // Steps the world in half seconds and records when the count of noted requests grows. A request
  // made during a step gets the time at its end, t + 0.5, while a button press gets t, as it
  // happens before the step. Halves are exact in float, so buttonAt can be compared with ==, but
  // it must be a multiple of 0.5 to be hit.
  std::vector<float> at;
  LocalAdNetwork::ClearInterstitials();
  float t = 0;
  for (; t < seconds; t += 0.5f) {
    if (buttonAt >= 0 && t == buttonAt) {
      shower.ShowAd();
      if (!LocalAdNetwork::Interstitials().empty()) at.push_back(t);
    }
    world.StepSeconds(0.5f);
    while (at.size() < LocalAdNetwork::Interstitials().size()) at.push_back(t + 0.5f);
  }
  return at;
}

// A press at 10 under AT_START asks at once and restarts the 30-second delay, hence 10 and 40.
// PERIODICALLY asks at 30 and then every 60 seconds; the next request, at 210, lies past the 170
// seconds run.
TEST_F(AdsShowerTest, EachScheduleAsksAtItsTimes) {
  const struct {
    AdShowType type;
    float buttonAt;
    std::vector<float> at;
  } cases[] = {
      {AdShowType::MANUALLY, -1, {}},
      {AdShowType::MANUALLY, 20, {20}},
      {AdShowType::AT_START, -1, {30}},
      {AdShowType::AT_START, 10, {10, 40}},
      {AdShowType::PERIODICALLY, -1, {30, 90, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto* object = engine::GameObject::Create("Ads");
    // The object is inactive while the component is added and its type set, because OnEnable picks
    // the schedule from the type; activating it afterwards starts the right one.
    object->SetActive(false);
    AdsShower& shower = object->AddComponent<AdsShower>();
    shower.type = c.type;
    object->SetActive(true);
    EXPECT_EQ(AdsShower::Instance(), &shower);
    EXPECT_EQ(RequestTimes(world, shower, 170, c.buttonAt), c.at);
    // Scheduled and button requests alike must use the configured order and leave the gate in
    // force.
    for (const auto& request : LocalAdNetwork::Interstitials()) {
      EXPECT_EQ(request.type, AdsType::USE_ORDER);
      EXPECT_FALSE(request.ignoreAdsTimer);
    }
    engine::Destroy(object);
    // The step lets the destruction take effect; OnDisable then clears the current shower, so the
    // next row starts without one.
    world.Step();
    EXPECT_EQ(AdsShower::Instance(), nullptr);
  }
}

TEST_F(AdsShowerTest, APausedGameAsksForNothing) {
  auto& shower = engine::GameObject::Create("Ads")->AddComponent<AdsShower>();
  shower.type = AdShowType::PERIODICALLY;
  engine::Time::SetTimeScale(0);
  // Waits count game seconds, so at time scale 0 a hundred stepped seconds bring no request. None
  // of that time counts towards the delay either: after resuming, the first request still takes
  // the full 30 seconds.
  EXPECT_EQ(RequestTimes(world, shower, 100), std::vector<float>{});
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(RequestTimes(world, shower, 31), std::vector<float>{30});
}

TEST_F(AdsShowerTest, TheEntryPointMakesOneManagerThatOutlivesASceneLoad) {
  ASSERT_EQ(AdsManagerV2::Instance(), nullptr);
  // No shower exists in this world; the static call alone has to create the manager and get the ad
  // shown.
  AdsShower::ShowAd(AdsType::LudoAds, false);
  AdsManagerV2* manager = AdsManagerV2::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject().Name(), "AdsManagerV2");
  EXPECT_EQ(engine::LocalAdsService::Instance().Shown().size(), 1u);
  engine::testing::TempDir folder;
  ASSERT_NE(engine::SceneManager::LoadSceneFile(folder.Write("empty.json", R"({"objects": []})")), nullptr);
  world.Step();
  AdsShower::ShowRewardedAd(AdsType::USE_ORDER, [] {});
  // The same pointer after the scene load and a second request shows that the manager survived and
  // was not made anew.
  EXPECT_EQ(AdsManagerV2::Instance(), manager);
}

}  // namespace
