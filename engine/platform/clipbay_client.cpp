/*
 * Imitates an ad network in process: requests set or spend one cached flag per ad kind, and the
 * replies arrive later through static events that all clients share. The location does not select
 * a flag; it only travels on to the events. Settings and counters are process-wide, while the
 * flags belong to each client.
 */
#include "engine/platform/clipbay_client.h"

#include "engine/object/ref.h"
#include "engine/platform/platform_answer.h"

namespace engine {

namespace {
ClipbayClient::LocalSettings settings;
// Stamped into each posted answer; a reset raises it, so answers stamped earlier no longer match
// and do nothing.
unsigned epoch = 0;

// Runs `answer` later only while the client lives and no reset came between.
template <class F>
void Answer(ClipbayClient* client, float delay, F answer) {
  PostPlatformAnswer(delay, [ref = Ref<ClipbayClient>(client), e = epoch, answer = std::move(answer)] {
    if (ref && e == epoch) answer(*ref.Get());
  });
}
}  // namespace

ClipbayClient::LocalSettings& ClipbayClient::Local() { return settings; }

void ClipbayClient::ResetLocal() {
  settings = {};
  ++epoch;
}

void ClipbayClient::Start() {
  Answer(this, settings.loadDelay, [](ClipbayClient& client) {
    client.initialized_ = true;
    onInitialized.Raise();
  });
}

void ClipbayClient::Cache(Kind kind, std::string_view location) {
  Answer(this, settings.loadDelay, [kind, where = std::string(location)](ClipbayClient& client) {
    // The fill setting is read when the answer arrives, so a change made during the delay still
    // counts. An unfilled rewarded video raises no event.
    if (settings.fill) {
      client.cached_[kind] = true;
    } else if (kind == kInterstitial) {
      onInterstitialFailedToLoad.Raise(where);
    }
  });
}

void ClipbayClient::CacheInterstitial(std::string_view location) { Cache(kInterstitial, location); }

void ClipbayClient::CacheRewardedVideo(std::string_view location) { Cache(kRewarded, location); }

bool ClipbayClient::HasInterstitial(std::string_view) const { return cached_[kInterstitial]; }

bool ClipbayClient::HasRewardedVideo(std::string_view) const { return cached_[kRewarded]; }

void ClipbayClient::ShowInterstitial(std::string_view location) {
  const bool cached = cached_[kInterstitial];
  // The flag is spent at once, not in the answer, so a second show in the same frame counts
  // nothing and reports a failed load.
  cached_[kInterstitial] = false;
  if (cached) ++settings.interstitialsShown;
  Answer(this, 0, [cached, where = std::string(location)](ClipbayClient&) {
    if (cached)
      onInterstitialClosed.Raise(where);
    else
      onInterstitialFailedToLoad.Raise(where);
  });
}

void ClipbayClient::ShowRewardedVideo(std::string_view location) {
  if (!cached_[kRewarded]) return;
  cached_[kRewarded] = false;
  ++settings.videosShown;
  // Whether the video is watched to the end is fixed at the moment of showing; a later change
  // affects only later videos.
  Answer(this, 0, [completes = settings.rewardCompletes, where = std::string(location)](ClipbayClient&) {
    if (completes) onRewardedVideoCompleted.Raise(where, 1);
  });
}

}  // namespace engine
