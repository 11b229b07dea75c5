#pragma once
// The ad networks' stand-in on this platform: a rewarded video "plays" and reports, on the next
// frame, how it ended. The program or a test chooses the outcome; by default videos complete.
// Interstitial requests are only recorded, so a test can see what was asked for.
#include <functional>
#include <vector>

#include "services/ads_type.h"

enum class RewardedVideoResult { Completed, Skipped, Failed };

class LocalAdNetwork {
 public:
  /// The outcome of every following video until changed.
  static void SetNextResult(RewardedVideoResult result);
  static RewardedVideoResult NextResult();
  /// Starts a video; `finished` runs on the main thread once it ends.
  static void ShowRewardedVideo(std::function<void(RewardedVideoResult)> finished);
  /// Videos started so far (a test's view of what was asked).
  static int VideosShown();

  /// One interstitial asked for.
  struct InterstitialRequest {
    AdsType type = AdsType::USE_ORDER;
    bool ignoreAdsTimer = false;
  };
  /// Records an interstitial request.
  static void ShowInterstitial(AdsType type, bool ignoreAdsTimer);
  /// The interstitials asked for since the last ClearInterstitials, in order.
  static const std::vector<InterstitialRequest>& Interstitials();
  static void ClearInterstitials();
};
