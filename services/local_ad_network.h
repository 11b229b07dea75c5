#pragma once
// The three ad networks' in-process forms steered as one: how videos end, whether ads are ready,
// and what was asked for. The program and tests use it; the manager talks to the networks.
#include <vector>

#include "services/ads_type.h"

enum class RewardedVideoResult { Completed, Skipped, Failed };

class LocalAdNetwork {
 public:
  /// How every following video of every network ends until changed.
  static void SetNextResult(RewardedVideoResult result);
  static RewardedVideoResult NextResult();
  /// Whether the networks have ads to show (the engine service's readiness, the fill of A and B).
  static void SetReady(bool ready);
  /// Real seconds the networks take to load an ad.
  static void SetLoadDelay(float seconds);
  /// Rewarded videos started so far over the three networks.
  static int VideosShown();

  /// One interstitial asked for.
  struct InterstitialRequest {
    AdsType type = AdsType::USE_ORDER;
    bool ignoreAdsTimer = false;
  };
  /// Records an interstitial request (made by the entry point, shown or not).
  static void NoteInterstitialRequest(AdsType type, bool ignoreAdsTimer);
  /// The interstitials asked for since the last ClearInterstitials, in order.
  static const std::vector<InterstitialRequest>& Interstitials();
  static void ClearInterstitials();

  /// Every network back to its defaults (ready, videos complete, no delay), nothing recorded.
  static void Reset();
};
