#include "services/ads_settings_v2.h"

#include "engine/assets/resources.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {
// A world's hold on the shared asset, and the stand-in used when the resource is missing.
struct AdsSettingsCache {
  engine::Ref<AdsSettingsV2> settings;
  AdsSettingsV2 fallback;
};
}  // namespace

void AdsSettingsV2::Describe(engine::Fields& f) { f("market", market); }

AdsSettingsV2* AdsSettingsV2::Instance() {
  AdsSettingsCache& cache = engine::WorldLocal<AdsSettingsCache>();
  if (!cache.settings) cache.settings.Reset(engine::Resources::Load<AdsSettingsV2>(RESOURCE_NAME));
  if (cache.settings) return cache.settings.Get();
  return &cache.fallback;
}

bool AdsSettingsV2::IsMarketUsingClipbayAds() { return Instance()->market != AdsMarket::LudoStores; }
