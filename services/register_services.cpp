/*
 * Registers the service components under the names they are looked up by, then hands the core
 * layer callables for the services it must reach: rewarded ads, interstitials, shop analytics and
 * the cloud slot. Core holds only these functions, so it does not include the services itself. The
 * callables do their work when core calls them, not during registration.
 */
#include "services/register_services.h"

#include "core/cloud_save_hook.h"
#include "core/scene_switch.h"
#include "core/shop_behaviour.h"
#include "engine/platform/analytics.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "services/ads_manager_v2.h"
#include "services/ads_settings_v2.h"
#include "services/ads_shower.h"
#include "services/ads_v2_helper.h"
#include "services/app_rater.h"
#include "services/avatar_manager.h"
#include "services/gui_analytics_button.h"
#include "services/internet_time_settings.h"
#include "services/ludo_analytics_manager.h"
#include "services/market_object.h"
#include "services/native_share.h"
#include "services/rating_bar.h"
#include "services/remote_settings_event.h"
#include "services/social_achievements.h"
#include "services/social_cloud.h"
#include "services/social_helper.h"
#include "services/social_instance.h"
#include "services/timed_bonus_controller.h"
#include "services/twenty_min_bonus_controller.h"
#include "services/twenty_min_menu.h"

namespace {

// The save manager (core) reaches the cloud slot through its hook.
void InstallCloudSaveHook() {
  CloudSaveHook::Calls calls;
  calls.requestInProgress = [] { return SocialCloud::RequestInProgress(); };
  // The bytes go on by reference; SocialCloud::Save makes its own copy for the answer that comes
  // later.
  calls.save = [](const std::vector<std::uint8_t>& bytes, bool ignoreSavePeriod) {
    SocialCloud::Save(bytes, ignoreSavePeriod);
  };
  // One handler listens to both outcomes, because the caller only needs to know that the save is
  // over; the failure code is dropped. A save that SocialCloud turns away (signed out, or within
  // the save period) raises neither event, so the handler is not called for it.
  calls.listenSaveEnded = [](std::function<void()> handler) -> CloudSaveHook::Unbind {
    engine::World& world = engine::World::Current();
    int saved = SocialCloud::onGameSaved.In(world).Subscribe(handler);
    int failed = SocialCloud::onSavingFail.In(world).Subscribe([handler](int) { handler(); });
    // The subscriptions are removed from the world they were made in, even if another one is
    // current by then. The world is held by reference, so this must run while it still exists.
    return [&world, saved, failed] {
      SocialCloud::onGameSaved.In(world).Unsubscribe(saved);
      SocialCloud::onSavingFail.In(world).Unsubscribe(failed);
    };
  };
  CloudSaveHook::Install(std::move(calls));
}

}  // namespace

void RegisterServices(engine::TypeRegistry& registry) {
  registry.Register<AdsSettingsV2>("AdsSettingsV2");
  registry.Register<AdsManagerV2>("AdsManagerV2");
  registry.Register<AdsShower>("AdsShower");
  registry.Register<MarketObject>("MarketObject");
  registry.Register<AdsV2Helper>("AdsV2Helper");
  registry.Register<SocialInstance>("SocialInstance");
  registry.Register<SocialHelper>("SocialHelper");
  registry.Register<SocialAchievements>("SocialAchievements");
  registry.Register<AvatarManager>("AvatarManager");
  registry.Register<AppRater>("AppRater");
  registry.Register<RatingBar>("RatingBar");
  registry.Register<LudoAnalyticsManager>("LudoAnalyticsManager");
  registry.Register<GUIAnalyticsButton>("GUIAnalyticsButton");
  registry.Register<RemoteSettingsEvent>("RemoteSettingsEvent");
  registry.Register<NativeShare>("NativeShare");
  registry.Register<TimedBonusController>("TimedBonusController");
  registry.Register<TwentyMinMenu>("TwentyMinMenu");
  registry.Register<TwentyMinBonusController>("TwentyMinBonusController");
  registry.Register<InternetTimeSettings>("InternetTimeSettings");
  // The reward callback is moved through to the ad shower, so the shop decides what a watched
  // video grants.
  ShopBehaviour::SetRewardedAdPlayer(
      [](std::function<void()> onRewarded) { AdsShower::ShowRewardedAd(AdsType::USE_ORDER, std::move(onRewarded)); });
  ShopBehaviour::SetAnalyticsSender([](const char* eventName) { LudoAnalyticsManager::Send(eventName); });
  // Remote values the game reads before the service has delivered any.
  engine::Analytics::Current().SetRemoteDefault("gasoline_mod", 1.0);
  InstallCloudSaveHook();
  // A scene switch during play ends with an interstitial of the configured order.
  SceneSwitch::SetInterstitialShower([] { AdsShower::ShowAd(AdsType::USE_ORDER, true); });
}
