#include "services/ads_shower.h"

#include "engine/log/debug.h"
#include "services/local_ad_network.h"

void AdsShower::ShowAd(AdsType type, bool ignoreAdsTimer) {
  // The local stand-in serves every network; it records what was asked.
  LocalAdNetwork::ShowInterstitial(type, ignoreAdsTimer);
}

void AdsShower::ShowRewardedAd(AdsType, std::function<void()> success) {
  // Every network is served by the local stand-in, so the type (or order) picks nothing here.
  LocalAdNetwork::ShowRewardedVideo([success = std::move(success)](RewardedVideoResult result) {
    if (result != RewardedVideoResult::Completed) {
      engine::Debug::Log("Rewarded video not completed: no reward");
      return;
    }
    if (success) success();
  });
}
