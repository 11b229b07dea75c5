#include "services/local_ad_network.h"

#include "engine/runtime/main_thread.h"

namespace {
RewardedVideoResult next = RewardedVideoResult::Completed;
int shown = 0;
std::vector<LocalAdNetwork::InterstitialRequest> interstitials;
}  // namespace

void LocalAdNetwork::SetNextResult(RewardedVideoResult result) { next = result; }

RewardedVideoResult LocalAdNetwork::NextResult() { return next; }

void LocalAdNetwork::ShowRewardedVideo(std::function<void(RewardedVideoResult)> finished) {
  ++shown;
  RewardedVideoResult result = next;
  engine::MainThread::Post([finished = std::move(finished), result] {
    if (finished) finished(result);
  });
}

int LocalAdNetwork::VideosShown() { return shown; }

void LocalAdNetwork::ShowInterstitial(AdsType type, bool ignoreAdsTimer) {
  interstitials.push_back({type, ignoreAdsTimer});
}

const std::vector<LocalAdNetwork::InterstitialRequest>& LocalAdNetwork::Interstitials() { return interstitials; }

void LocalAdNetwork::ClearInterstitials() { interstitials.clear(); }
