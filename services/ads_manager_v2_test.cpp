#include "services/ads_manager_v2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/game_pause.h"
#include "engine/log/debug.h"
#include "engine/platform/adcove_client.h"
#include "engine/platform/ads_service.h"
#include "engine/platform/browser.h"
#include "engine/platform/clipbay_client.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "services/ads_shower.h"
#include "services/local_ad_network.h"
#include "services/register_services.h"

namespace {

using engine::ClipbayClient;
using engine::LocalAdcove;
using engine::LocalAdsService;

// Resets the local networks on both sides of a test, so ready flags, fills and show counts do not
// leak from one test into the next.
class AdsManagerV2Test : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterServices(engine::TypeRegistry::Global());
    GameData::Load();
    LocalAdNetwork::Reset();
    sink = engine::Debug::AddSink([this](const engine::LogEntry& e) { logged.push_back(e.message); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture does.
    engine::Debug::RemoveSink(sink);
    // A static hook: left set, it would make later tests run as if online.
    GamePause::isMultiplayerConnected = nullptr;
    LocalAdNetwork::Reset();
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  // A manager whose networks have started and loaded their ads.
  AdsManagerV2& Manager() {
    AdsManagerV2& manager = AdsManagerV2::CreateManager();
    // Start, configuring and loading take several frames; a show before that would be refused.
    world.StepFrames(4);
    // Drops the start-up lines, so tests can compare the whole log with what their own calls
    // wrote.
    logged.clear();
    return manager;
  }
  static AdsSettingsV2& Settings() { return *AdsSettingsV2::Instance(); }
  bool Logged(const std::string& line) const { return std::find(logged.begin(), logged.end(), line) != logged.end(); }
  // Interstitials shown by each network so far: engine service, A, B.
  static std::vector<int> Shown() {
    int ludo = 0;
    // The service logs the zone of each show. Interstitials are shown without one, so an empty
    // entry is an interstitial.
    for (const std::string& p : LocalAdsService::Instance().Shown()) ludo += p.empty();
    // Adcove's list holds both kinds, so the rewarded ones are subtracted.
    int adcove = static_cast<int>(LocalAdcove::Instance().Shown().size()) - LocalAdcove::Instance().RewardedShown();
    return {ludo, adcove, ClipbayClient::Local().interstitialsShown};
  }

  engine::World world;
  int sink = 0;
  std::vector<std::string> logged;
};

TEST_F(AdsManagerV2Test, StartsWithTheGateOpenAndEveryNetworkLoaded) {
  AdsManagerV2& manager = Manager();
  EXPECT_TRUE(manager.adsTimerReady);
  // Still the full 12 after several frames, because Update does not count while the gate is open.
  EXPECT_EQ(manager.adsTimer, AdsManagerV2::START_TIMER);
  EXPECT_EQ(LocalAdcove::Instance().AppId(), "drivo-gp");
  EXPECT_TRUE(LocalAdcove::Instance().Options().landscape);
  ASSERT_TRUE(manager.AdcoveAd && manager.AdcoveRewardAd);
  EXPECT_EQ(manager.AdcoveAd->zoneId, "drivo-gp-interstitial");
  EXPECT_EQ(manager.AdcoveRewardAd->zoneId, "drivo-gp-rewarded");
  EXPECT_TRUE(manager.GetComponent<ClipbayClient>()->HasRewardedVideo(ClipbayClient::kDefaultLocation));
  // One manager per run: a second removes itself and the first outlives a scene load.
  AdsManagerV2::CreateManager();
  world.Step();
  // Creating the second manager must not take over the slot that Instance reads.
  EXPECT_EQ(AdsManagerV2::Instance(), &manager);
}

TEST_F(AdsManagerV2Test, TheStoredFlagGatesInterstitialsOnly) {
  AdsManagerV2& manager = Manager();
  // Set to 0, this stored value makes AdsEnabled false.
  GameData::SetInt("39167278", 0);
  for (AdsType ad : {AdsType::LudoAds, AdsType::Adcove, AdsType::Clipbay, AdsType::USE_ORDER})
    EXPECT_TRUE(manager.ShowAd(ad, false));
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0}));
  // No ad was shown, so the gate was not reset.
  EXPECT_TRUE(manager.adsTimerReady);
  // The log names USE_ORDER itself, which shows that the enabled test comes before any network is
  // picked.
  EXPECT_TRUE(Logged("Cannot show ad USE_ORDER. Reason: Ads disabled. Check ads settings. (default)"));
  int paid = 0;
  EXPECT_TRUE(manager.ShowRewardedVideoWithCallback(AdsType::USE_ORDER, [&] { ++paid; }));
  world.Step();
  // The rewarded video ran and paid despite the flag.
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerV2Test, EachMarketUsesItsNetworksAndTheOrderFallsBack) {
  const struct {
    AdsMarket market;
    bool ludo, adcove, clipbay;
    std::vector<int> ordered;  // what one ordered interstitial shows
  } cases[] = {
      {AdsMarket::GooglePlay, true, true, true, {1, 0, 0}},
      {AdsMarket::AppStore, true, true, true, {1, 0, 0}},
      {AdsMarket::Amazon, false, true, true, {0, 1, 0}},
      {AdsMarket::LudoStores, true, false, false, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.market));
    LocalAdNetwork::Reset();
    // Set before the manager exists, because Start reads the market to choose Adcove's
    // registration.
    Settings().market = c.market;
    AdsManagerV2& manager = Manager();
    // The three direct shows ignore the gate, so it stays open and the index stays 0 for the
    // ordered show below.
    EXPECT_EQ(manager.ShowAd(AdsType::LudoAds, true), c.ludo);
    EXPECT_EQ(manager.ShowAd(AdsType::Adcove, true), c.adcove);
    EXPECT_EQ(manager.ShowAd(AdsType::Clipbay, true), c.clipbay);
    // The refusal is logged exactly where the market does not use LudoAds, which here is Amazon.
    EXPECT_EQ(Logged("Cannot show ad LudoAds. Reason: Video not available (default)"), !c.ludo);
    world.StepFrames(3);  // the networks load again
    const std::vector<int> before = Shown();
    EXPECT_TRUE(manager.ShowAd(AdsType::USE_ORDER, false));
    const std::vector<int> after = Shown();
    // Compares differences, since the direct shows above already raised the counts. On Amazon the
    // order starts at LudoAds, which refuses, so the fallback Adcove shows: {0, 1, 0}.
    EXPECT_EQ((std::vector<int>{after[0] - before[0], after[1] - before[1], after[2] - before[2]}), c.ordered);
    // The manager survives scene loads, so it must be gone before the next case creates its own.
    engine::Destroy(&manager.gameObject());
    world.Step();
  }
}

TEST_F(AdsManagerV2Test, TheGateClosesForTheDelayInGameTimeAndAnIgnoringShowLeavesIt) {
  AdsManagerV2& manager = Manager();
  EXPECT_TRUE(manager.ShowAd(AdsType::USE_ORDER, false));  // gated ordered show
  EXPECT_FALSE(manager.adsTimerReady);
  // The delay from the settings, not START_TIMER.
  EXPECT_EQ(manager.adsTimer, 30);
  EXPECT_EQ(manager.currentAdTypeIndex, 1);  // moved by one
  // The closed gate holds for a network named directly as well as for the ordered mode.
  EXPECT_FALSE(manager.ShowAd(AdsType::LudoAds, false));
  EXPECT_FALSE(manager.ShowAd(AdsType::USE_ORDER, false));
  EXPECT_TRUE(Logged("Cannot show ad LudoAds. Reason: Time to show ad is 30 (default)"));
  world.Step();  // network B caches again after its last show
  EXPECT_TRUE(manager.ShowAd(AdsType::Clipbay, true));
  EXPECT_TRUE(manager.ShowAd(AdsType::USE_ORDER, true));  // ordered and ignoring: shows now
  // One ad each: LudoAds from the first ordered show, Clipbay by name, and Adcove from the ordered
  // show at index 1.
  EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(manager.adsTimerReady);
  // A show that ignores the gate does not move the order either.
  EXPECT_EQ(manager.currentAdTypeIndex, 1);
  engine::Time::SetTimeScale(0);
  // Twice the delay passes in real terms, but at time scale 0 no game time does.
  world.StepSeconds(60);
  EXPECT_FALSE(manager.adsTimerReady);
  engine::Time::SetTimeScale(1);
  // 29 seconds are short of the 30; the further 1.5 below bring the total past it.
  world.StepSeconds(29);
  EXPECT_FALSE(manager.adsTimerReady);
  world.StepSeconds(1.5f);
  EXPECT_TRUE(manager.adsTimerReady);
}

TEST_F(AdsManagerV2Test, OrderEntriesThatNameNoNetworkCountAsShownAndAnEmptyOrderIsTheDefault) {
  // USE_ORDER as an entry names no network, so its turn passes without an ad.
  Settings().AdsShowOrder = {AdsType::USE_ORDER, AdsType::Clipbay};
  AdsManagerV2& manager = Manager();
  EXPECT_TRUE(manager.ShowAd(AdsType::USE_ORDER, false));
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(manager.currentAdTypeIndex, 1);
  // Back to the same entry, to check that the rewarded path treats it alike.
  manager.currentAdTypeIndex = 0;
  EXPECT_TRUE(manager.ShowOrderedRewardAds());
  EXPECT_EQ(manager.currentAdTypeIndex, 1);
  EXPECT_EQ(LocalAdNetwork::VideosShown(), 0);
  engine::Destroy(&manager.gameObject());
  world.Step();

  Settings().AdsShowOrder.clear();
  logged.clear();
  // Created directly, not through Manager(), which would clear the warning that Awake logs.
  AdsManagerV2& fresh = AdsManagerV2::CreateManager();
  EXPECT_TRUE(Logged("Ads show order is empty: the default order is used"));
  world.StepFrames(4);
  EXPECT_EQ(fresh.CurrentAdType(), AdsType::LudoAds);
  EXPECT_TRUE(fresh.ShowAd(AdsType::USE_ORDER, false));
  // With no configured order the index still advances, here through the default one from LudoAds
  // to Adcove.
  EXPECT_EQ(fresh.CurrentAdType(), AdsType::Adcove);
}

TEST_F(AdsManagerV2Test, RefusedVideosSayWhyAndOnlineSkipsNetworkA) {
  // Starting at Adcove makes the ordered request pass through two refusals, online and not ready,
  // before Clipbay accepts.
  Settings().AdsShowOrder = {AdsType::Adcove, AdsType::LudoAds, AdsType::Clipbay};
  AdsManagerV2& manager = Manager();
  GamePause::isMultiplayerConnected = [] { return true; };
  LocalAdsService::Instance().SetReady(false);
  int paid = 0;
  EXPECT_TRUE(manager.ShowRewardedVideoWithCallback(AdsType::USE_ORDER, [&] { ++paid; }));
  EXPECT_TRUE(Logged("Cannot show ad Adcove. Reason: Is online (default)"));
  EXPECT_TRUE(Logged("Cannot show ad LudoAds. Reason: Video not available (rewarded)"));
  EXPECT_TRUE(Logged("Showing ad Clipbay (default)"));
  world.Step();
  // The completion arrives on the next frame and runs the kept action once.
  EXPECT_EQ(paid, 1);

  // Nothing cached anywhere: each refusal, "(rewarded)" only for the engine service and B.
  engine::Destroy(&manager.gameObject());
  world.Step();
  LocalAdNetwork::Reset();
  LocalAdNetwork::SetReady(false);
  AdsManagerV2& again = Manager();
  EXPECT_FALSE(again.ShowRewardedVideoWithCallback(AdsType::USE_ORDER, [&] { ++paid; }));
  // A refused request must not leave its action behind for a later reward.
  EXPECT_FALSE(AdsManagerV2::onRewardWatched());
  // Compared as a whole: three refusals in fallback order and no "Showing" line.
  EXPECT_EQ(logged, (std::vector<std::string>{"Cannot show ad Adcove. Reason: Is online (default)",
                                              "Cannot show ad LudoAds. Reason: Video not available (rewarded)",
                                              "Cannot show ad Clipbay. Reason: Video not available (rewarded)"}));
  GamePause::isMultiplayerConnected = nullptr;
  logged.clear();
  EXPECT_FALSE(AdsManagerV2::Instance()->ShowAd(AdsType::LudoAds, true));
  EXPECT_EQ(logged, (std::vector<std::string>{"Cannot show ad LudoAds. Reason: Video not available (default)"}));
}

// Two requests overlap before either video completes. The second replaces the kept action, the
// first completion runs it and empties the slot, and the other completion pays nothing. Both
// videos are shown, yet paid is {2}.
TEST_F(AdsManagerV2Test, OnlyTheLastRewardedRequestIsPaid) {
  const struct {
    AdsType ad;
    int videos;
  } cases[] = {{AdsType::LudoAds, 2}, {AdsType::USE_ORDER, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ad));
    LocalAdNetwork::Reset();
    AdsManagerV2& manager = Manager();
    std::vector<int> paid;
    EXPECT_TRUE(manager.ShowRewardedVideoWithCallback(c.ad, [&] { paid.push_back(1); }));
    manager.ShowRewardedVideoWithCallback(c.ad, [&] { paid.push_back(2); });
    // Enough frames for both results to arrive, so a double payment would show up.
    world.StepFrames(3);
    EXPECT_EQ(paid, std::vector<int>{2});
    EXPECT_EQ(LocalAdNetwork::VideosShown(), c.videos);
    engine::Destroy(&manager.gameObject());
    world.Step();
  }
}

TEST_F(AdsManagerV2Test, AFailedVideoKeepsTheActionForTheNextRequestToReplace) {
  AdsManagerV2& manager = Manager();
  int fails = 0;
  AdsManagerV2::onRewardWatchFail.Subscribe([&] { ++fails; });
  // A skipped video is not Finished, so it raises onRewardWatchFail and pays nothing.
  LocalAdNetwork::SetNextResult(RewardedVideoResult::Skipped);
  int paid = 0;
  manager.ShowRewardedVideoWithCallback(AdsType::LudoAds, [&] { ++paid; });
  world.Step();
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(paid, 0);
  // OnRewardFail only raises the event; the action stays until a reward runs it or another request
  // with a callback replaces it.
  EXPECT_TRUE(AdsManagerV2::onRewardWatched());
}

TEST_F(AdsManagerV2Test, NetworkAEmptiesOnlyTheSlotOfItsZone) {
  AdsManagerV2& manager = Manager();
  // With no fill, the request that follows the expiry fails, so the emptied slot stays empty and
  // can be checked.
  LocalAdcove::Instance().SetFill(false);
  engine::AdcoveAdPtr interstitial = manager.AdcoveAd;
  LocalAdcove::Instance().Expire(manager.AdcoveRewardAd);
  EXPECT_FALSE(manager.AdcoveRewardAd);
  // Comparing the pointer proves that the interstitial was neither dropped nor replaced by a newly
  // loaded ad.
  EXPECT_EQ(manager.AdcoveAd, interstitial);
  world.StepFrames(2);  // the new request fails: still only the rewarded slot is empty
  EXPECT_FALSE(manager.AdcoveRewardAd);
  EXPECT_EQ(manager.AdcoveAd, interstitial);
  EXPECT_TRUE(Logged("[Adcove] On expiring drivo-gp-rewarded"));
  EXPECT_TRUE(Logged("[Adcove] On request failed drivo-gp-rewarded"));
}

TEST_F(AdsManagerV2Test, MoreGamesAndStorePagesFollowTheMarket) {
  const struct {
    AdsMarket market;
    std::vector<std::string> opened;
  } cases[] = {
      {AdsMarket::GooglePlay, {"https://drivo.example.org/store/gp/developer"}},
      {AdsMarket::Amazon, {"https://drivo.example.org/store/amz/developer"}},
      {AdsMarket::AppStore, {"https://drivo.example.org/store/as/developer"}},
      {AdsMarket::LudoStores, {}},
  };
  AdsManagerV2& manager = Manager();
  for (const auto& c : cases) {
    // ShowMoreGames reads the market at each call, so one manager serves every case, unlike the
    // registration chosen in Start.
    Settings().market = c.market;
    engine::Browser::ClearOpened();
    manager.ShowMoreGames();
    // On LudoStores the call returns before the browser is used, so the list stays empty.
    EXPECT_EQ(engine::Browser::Opened(), c.opened);
  }
  Settings().market = AdsMarket::Amazon;
  EXPECT_EQ(Settings().AppMarketURL(), "https://drivo.example.org/store/amz/drivo");
}

}  // namespace
