/*
 * Reads the ads configuration from one shared asset and answers market-dependent questions from
 * it. Instance keeps the loaded asset in a per-world cache and hands out a default-built object
 * from the same cache when nothing loads. The enabled flag takes another path: it lives in the
 * saved game, not in the asset, so changing it leaves the asset untouched.
 */
#include "services/ads_settings_v2.h"

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/assets/resources.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
// A world's hold on the shared asset, and the stand-in used when the resource is missing.
struct AdsSettingsCache {
  // Tests false once the asset is gone, which makes Instance load again instead of returning a
  // dangling pointer.
  engine::Ref<AdsSettingsV2> settings;
  AdsSettingsV2 fallback;
};

// The hash is computed on the first call and kept for the whole process; both the getter and the
// setter go through here, so they cannot drift to different keys.
const std::string& AdsEnabledKey() {
  static const std::string key = StringExtensions::GetStableHashString("ads_enabled");
  return key;
}
}  // namespace

void AdcoveConfig::Describe(engine::Fields& f) {
  f("appId", appId);
  f("zone", zone);
  f("zoneV4VC", zoneV4VC);
}

// These strings are the keys looked up in the asset's JSON, such as {"market": 3}; renaming one
// cuts existing assets off from that field.
void AdsSettingsV2::Describe(engine::Fields& f) {
  f("AdsShowOrder", AdsShowOrder);
  f("market", market);
  f("pubLinkGP", pubLinkGP);
  f("pubLinkAmazon", pubLinkAmazon);
  f("pubLinkAppStore", pubLinkAppStore);
  f("appLinkGP", appLinkGP);
  f("appLinkAmazon", appLinkAmazon);
  f("appLinkAppStore", appLinkAppStore);
  f("googlePlayConfig", googlePlayConfig);
  f("amazonConfig", amazonConfig);
  f("appStoreConfig", appStoreConfig);
  f("useCurrentLudoProject", useCurrentLudoProject);
  f("ludoAdsProjectId", ludoAdsProjectId);
  f("ludoAdsTestMode", ludoAdsTestMode);
  f("ludoAdsZone", ludoAdsZone);
  f("delayBetweenAds", delayBetweenAds);
  f("loggingEnabled", loggingEnabled);
}

std::vector<AdsType> AdsSettingsV2::DefaultOrder() { return {AdsType::LudoAds, AdsType::Adcove, AdsType::Clipbay}; }

AdsSettingsV2* AdsSettingsV2::Instance() {
  AdsSettingsCache& cache = engine::WorldLocal<AdsSettingsCache>();
  // While the resource is missing the reference stays empty, so every call tries the load again
  // before falling back.
  if (!cache.settings) cache.settings.Reset(engine::Resources::Load<AdsSettingsV2>(RESOURCE_NAME));
  if (cache.settings) return cache.settings.Get();
  return &cache.fallback;
}

// Only a stored 1 counts as enabled; any other number reads as disabled.
bool AdsSettingsV2::AdsEnabled() { return GameData::GetInt(AdsEnabledKey(), 1) == 1; }

void AdsSettingsV2::SetAdsEnabled(bool enabled) { GameData::SetInt(AdsEnabledKey(), enabled ? 1 : 0); }

// Static, unlike its two siblings in the header: it looks at the shared asset, not at an object
// the caller holds.
bool AdsSettingsV2::IsMarketUsingClipbayAds() { return Instance()->market != AdsMarket::LudoStores; }

std::string AdsSettingsV2::AppMarketURL() const {
  switch (market) {
    case AdsMarket::GooglePlay: return appLinkGP;
    case AdsMarket::AppStore: return appLinkAppStore;
    case AdsMarket::Amazon: return appLinkAmazon;
    case AdsMarket::LudoStores: break;
  }
  // Reached for LudoStores and for a number outside the enum, which an asset could carry.
  return {};
}

std::string AdsSettingsV2::DeveloperURL() const {
  switch (market) {
    case AdsMarket::GooglePlay: return pubLinkGP;
    case AdsMarket::AppStore: return pubLinkAppStore;
    case AdsMarket::Amazon: return pubLinkAmazon;
    case AdsMarket::LudoStores: break;
  }
  return {};
}
