/*
 * Plays an ad network inside the process: configuring, requesting and showing each hand their
 * answer to PostPlatformAnswer, and that answer later raises the shared static events. Each answer
 * carries the epoch it was posted in, and Reset moves the epoch on, so answers still on their way
 * raise nothing. Show and Expire share the ad's used flag, so an ad passes through one of them,
 * once.
 */
#include "engine/platform/adcove_client.h"

#include <algorithm>

#include "engine/platform/platform_answer.h"

namespace engine {

namespace {
AdcoveClient* installed = nullptr;
}  // namespace

AdcoveClient& AdcoveClient::Current() { return installed ? *installed : LocalAdcove::Instance(); }

void AdcoveClient::Install(AdcoveClient* client) { installed = client; }

LocalAdcove& LocalAdcove::Instance() {
  static LocalAdcove client;
  return client;
}

void LocalAdcove::Configure(std::string_view appId, const AdcoveOptions& options, std::vector<std::string> zones) {
  appId_ = appId;
  options_ = options;
  PostPlatformAnswer(0, [this, epoch = epoch_, zones = std::move(zones)] {
    if (epoch != epoch_) return;
    configured_ = true;
    onConfigured.Raise(zones);
  });
}

void LocalAdcove::RequestAd(std::string_view zoneId) {
  ++requests_;
  // Fill is captured at the request: a later SetFill changes only later requests.
  PostPlatformAnswer(loadDelay_, [this, epoch = epoch_, fill = fill_, zone = std::string(zoneId)] {
    if (epoch != epoch_) return;
    if (!fill) {
      onLoadFailed.Raise(zone);
      return;
    }
    onAdLoaded.Raise(std::make_shared<AdcoveAd>(AdcoveAd{zone, false}));
  });
}

void LocalAdcove::Show(const AdcoveAdPtr& ad) {
  if (!ad || ad->used) return;
  ad->used = true;
  shown_.push_back(ad->zoneId);
  const auto& rewardedZones = options_.rewardedZones;
  // Before Configure the list is empty, so no ad counts as rewarded.
  const bool rewarded = std::find(rewardedZones.begin(), rewardedZones.end(), ad->zoneId) != rewardedZones.end();
  if (rewarded) ++rewardedShown_;
  PostPlatformAnswer(0, [this, epoch = epoch_, ad, rewarded, success = rewardSucceeds_] {
    if (epoch != epoch_) return;
    if (rewarded) onRewardGranted.Raise(ad->zoneId, success, "reward", success ? 1 : 0);
    onClosed.Raise(ad);
  });
}

void LocalAdcove::Expire(const AdcoveAdPtr& ad) {
  if (!ad || ad->used) return;
  ad->used = true;
  onExpiring.Raise(ad);
}

void LocalAdcove::Reset() {
  configured_ = false;
  fill_ = true;
  rewardSucceeds_ = true;
  loadDelay_ = 0;
  requests_ = 0;
  rewardedShown_ = 0;
  appId_.clear();
  options_ = {};
  shown_.clear();
  // Advanced, not zeroed: a repeated epoch would let old answers through again.
  ++epoch_;
}

}  // namespace engine
