#include "services/register_services.h"

#include "core/cloud_save_hook.h"
#include "core/shop_behaviour.h"
#include "engine/platform/analytics.h"
#include "services/ads_settings_v2.h"
#include "services/ads_shower.h"
#include "services/social_cloud.h"

void RegisterServices(engine::TypeRegistry& registry) {
  registry.Register<AdsSettingsV2>("AdsSettingsV2");
  ShopBehaviour::SetRewardedAdPlayer(
      [](std::function<void()> onRewarded) { AdsShower::ShowRewardedAd(AdsType::USE_ORDER, std::move(onRewarded)); });
  ShopBehaviour::SetAnalyticsSender([](const char* eventName) { engine::Analytics::Current().CustomEvent(eventName); });
  // Remote values the game reads before the service has delivered any.
  engine::Analytics::Current().SetRemoteDefault("gasoline_mod", 1.0);
  // The save manager (core) reaches the cloud slot through its hook.
  CloudSaveHook::Install({
      .requestInProgress = [] { return SocialCloud::RequestInProgress(); },
      .save = [](const std::vector<std::uint8_t>& bytes, bool ignoreSavePeriod) {
        SocialCloud::Save(bytes, ignoreSavePeriod);
      },
      .listenSaveEnded = [](std::function<void()> handler) -> CloudSaveHook::Unbind {
        const int saved = SocialCloud::onGameSaved.Subscribe(handler);
        const int failed = SocialCloud::onSavingFail.Subscribe([handler](int) { handler(); });
        return [saved, failed] {
          SocialCloud::onGameSaved.Unsubscribe(saved);
          SocialCloud::onSavingFail.Unsubscribe(failed);
        };
      },
  });
}
