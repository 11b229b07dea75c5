#pragma once
// The two entry points of ads for the rest of the game.
#include <functional>

#include "services/ads_type.h"

class AdsShower {
 public:
  /// Asks for an interstitial of that network (or the configured order); with ignoreAdsTimer the
  /// pause between interstitials does not hold it back.
  static void ShowAd(AdsType type, bool ignoreAdsTimer);
  /// Asks for a rewarded video; `success` runs only when the video was watched to its reward
  /// (a skipped or failed video gives nothing, with one log line).
  static void ShowRewardedAd(AdsType type, std::function<void()> success);
};
