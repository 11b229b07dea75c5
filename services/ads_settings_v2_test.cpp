/*
 * Checks the settings at three levels: the shipped asset as loaded, the market-dependent getters
 * on a locally built object, and the loading of small JSON files written to a temporary folder.
 * The getter test needs no asset because it sets the fields itself.
 */
#include "services/ads_settings_v2.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/testing/test_support.h"
#include "services/register_services.h"

namespace {

class AdsSettingsV2Test : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    // The types must be registered before a test's first Instance call, since loading the asset
    // depends on them.
    RegisterServices(engine::TypeRegistry::Global());
  }
};

TEST_F(AdsSettingsV2Test, TheShippedBuildIsForGooglePlay) {
  engine::World world;
  const AdsSettingsV2& settings = *AdsSettingsV2::Instance();
  EXPECT_EQ(settings.market, AdsMarket::GooglePlay);
  EXPECT_EQ(settings.AdsShowOrder, AdsSettingsV2::DefaultOrder());
  // The in-code defaults are 0 seconds and logging off, so this and the next check fail if
  // Instance returned the fallback instead of the shipped asset.
  EXPECT_EQ(settings.delayBetweenAds, 30);
  EXPECT_TRUE(settings.loggingEnabled);
  EXPECT_EQ(settings.LudoAdsZone(), "rewardedVideo");
  EXPECT_FALSE(settings.googlePlayConfig.zoneV4VC.empty());
}

TEST_F(AdsSettingsV2Test, LinksFollowTheMarketAndTheProjectSetsTheZone) {
  engine::World world;
  AdsSettingsV2 settings;
  settings.appLinkGP = "gp";
  settings.appLinkAmazon = "amz";
  settings.appLinkAppStore = "as";
  settings.pubLinkGP = "gp dev";
  settings.pubLinkAmazon = "amz dev";
  settings.pubLinkAppStore = "as dev";
  // Each row gives a market with its expected links and network flags; Amazon is the one market
  // without LudoAds, LudoStores the one without Adcove and without links.
  const struct {
    AdsMarket market;
    const char *app, *developer;
    bool ludo, adcove;
  } cases[] = {{AdsMarket::GooglePlay, "gp", "gp dev", true, true},
               {AdsMarket::Amazon, "amz", "amz dev", false, true},
               {AdsMarket::AppStore, "as", "as dev", true, true},
               {AdsMarket::LudoStores, "", "", true, false}};
  for (const auto& c : cases) {
    settings.market = c.market;
    EXPECT_EQ(settings.AppMarketURL(), c.app);
    EXPECT_EQ(settings.DeveloperURL(), c.developer);
    EXPECT_EQ(settings.IsMarketUsingLudoAds(), c.ludo);
    EXPECT_EQ(settings.IsMarketUsingAdcoveAds(), c.adcove);
  }
  // The custom zone is ignored while useCurrentLudoProject holds its default of true, and takes
  // effect once that is switched off.
  settings.ludoAdsZone = "own";
  EXPECT_EQ(settings.LudoAdsZone(), "rewardedVideo");
  settings.useCurrentLudoProject = false;
  EXPECT_EQ(settings.LudoAdsZone(), "own");
}

TEST_F(AdsSettingsV2Test, TheMarketComesFromTheAssetAndDefaultsWithoutOne) {
  // The last two rows cover no file at all and JSON cut off after the key; both must end at
  // GooglePlay, the default market.
  const struct { const char* file; AdsMarket market; } cases[] = {
      {R"({"market": 3})", AdsMarket::LudoStores},
      {R"({"market": 1})", AdsMarket::Amazon},
      {nullptr, AdsMarket::GooglePlay},
      {R"({"market": )", AdsMarket::GooglePlay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no asset)");
    engine::testing::TempDir data;
    if (c.file) data.Write("Resources/AdsSettings.json", c.file);
    engine::Application::SetDataPath(data.Path());
    // Assets loaded from the previous row's folder must go, and the new world brings an empty
    // settings cache; otherwise a row could see the market of the one before.
    engine::Resources::UnloadAll();
    engine::World world;
    ASSERT_NE(AdsSettingsV2::Instance(), nullptr);
    EXPECT_EQ(AdsSettingsV2::Instance()->market, c.market);
  }
}

}  // namespace
