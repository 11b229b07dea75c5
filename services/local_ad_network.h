#pragma once
// The ad networks' stand-in on this platform: a rewarded video "plays" and reports, on the next
// frame, how it ended. The program or a test chooses the outcome; by default videos complete.
#include <functional>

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
};
