#include "services/register_services.h"

#include "core/shop_behaviour.h"
#include "services/ads_shower.h"

void RegisterServices(engine::TypeRegistry&) {
  ShopBehaviour::SetRewardedAdPlayer(
      [](std::function<void()> onRewarded) { AdsShower::ShowRewardedAd(AdsType::USE_ORDER, std::move(onRewarded)); });
}
