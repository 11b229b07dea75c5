#pragma once
// The ads settings asset "AdsSettings": which store market this build is made for. Start-up reads
// the market to decide whether the privacy policy must be accepted.
#include "engine/assets/asset.h"

/// The store market of a build.
enum class AdsMarket { GooglePlay = 0, Amazon = 1, AppStore = 2, LudoStores = 3 };

class AdsSettingsV2 final : public engine::Asset {
 public:
  static constexpr const char* RESOURCE_NAME = "AdsSettings";

  /// The store market of this build.
  AdsMarket market = AdsMarket::GooglePlay;

  void Describe(engine::Fields& f) override;

  /// The asset, loaded on first use and again whenever the cached one is gone; a default one
  /// (market `GooglePlay`) when the resource is missing, so callers never see null.
  static AdsSettingsV2* Instance();
  /// Whether this build's market uses network B (every market but LudoStores).
  static bool IsMarketUsingClipbayAds();
};
