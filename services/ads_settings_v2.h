#pragma once
// The ads settings asset "AdsSettings": the store market of this build, the order in which ad
// networks take turns, the links to the store pages, each store's registration at network A, the
// engine ads service's set-up, the pause between interstitials and the manager's logging.
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "services/ads_type.h"

/// The store market of a build.
enum class AdsMarket { GooglePlay = 0, Amazon = 1, AppStore = 2, LudoStores = 3 };

/// A store's registration at network A: the game's id and its two zones.
struct AdcoveConfig {
  std::string appId;
  /// The interstitial zone.
  std::string zone;
  /// The rewarded zone.
  std::string zoneV4VC;
  void Describe(engine::Fields& f);
};

class AdsSettingsV2 final : public engine::Asset {
 public:
  static constexpr const char* RESOURCE_NAME = "AdsSettings";
  /// The engine ads service's rewarded placement when the project's own set-up is used.
  static constexpr const char* DEFAULT_LUDO_ZONE = "rewardedVideo";

  /// The rotation of the ordered mode (the manager reads an empty one as the default order).
  std::vector<AdsType> AdsShowOrder = DefaultOrder();
  AdsMarket market = AdsMarket::GooglePlay;
  std::string pubLinkGP, pubLinkAmazon, pubLinkAppStore;
  std::string appLinkGP, appLinkAmazon, appLinkAppStore;
  AdcoveConfig googlePlayConfig, amazonConfig, appStoreConfig;
  /// The engine ads service is set up by the project (and the rewarded placement is the default).
  bool useCurrentLudoProject = true;
  std::string ludoAdsProjectId;
  bool ludoAdsTestMode = false;
  std::string ludoAdsZone = DEFAULT_LUDO_ZONE;
  /// Seconds the interstitial gate stays closed after an interstitial.
  float delayBetweenAds = 0;
  bool loggingEnabled = false;

  void Describe(engine::Fields& f) override;

  /// The order every new asset starts with: LudoAds, Adcove, Clipbay.
  static std::vector<AdsType> DefaultOrder();

  /// The asset, loaded on first use and again whenever the cached one is gone; a default one
  /// (market `GooglePlay`) when the resource is missing, so callers never see null.
  static AdsSettingsV2* Instance();

  /// The stored ads-enabled flag (saved-game integer under the hash of "ads_enabled", default 1).
  /// It gates interstitials only.
  static bool AdsEnabled();
  static void SetAdsEnabled(bool enabled);

  bool IsMarketUsingLudoAds() const { return market != AdsMarket::Amazon; }
  bool IsMarketUsingAdcoveAds() const { return market != AdsMarket::LudoStores; }
  /// Whether this build's market uses network B (every market but LudoStores).
  static bool IsMarketUsingClipbayAds();
  /// The engine ads service's rewarded placement.
  std::string LudoAdsZone() const { return useCurrentLudoProject ? DEFAULT_LUDO_ZONE : ludoAdsZone; }
  /// The game's own store page for this market (empty on LudoStores).
  std::string AppMarketURL() const;
  /// The developer's store page for this market (empty on LudoStores).
  std::string DeveloperURL() const;
};
