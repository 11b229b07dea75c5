#include "services/register_services.h"

#include "core/shop_behaviour.h"
#include "engine/platform/analytics.h"
#include "services/ads_settings_v2.h"
#include "services/ads_shower.h"

void RegisterServices(engine::TypeRegistry& registry) {
  registry.Register<AdsSettingsV2>("AdsSettingsV2");
  ShopBehaviour::SetRewardedAdPlayer(
      [](std::function<void()> onRewarded) { AdsShower::ShowRewardedAd(AdsType::USE_ORDER, std::move(onRewarded)); });
  ShopBehaviour::SetAnalyticsSender([](const char* eventName) { engine::Analytics::Current().CustomEvent(eventName); });
  // Remote values the game reads before the service has delivered any.
  engine::Analytics::Current().SetRemoteDefault("gasoline_mod", 1.0);
}
