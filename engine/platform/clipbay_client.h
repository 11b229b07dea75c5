#pragma once
// Ad network B as the game uses it: a client component on the object that asks for its ads. It
// caches an interstitial and a rewarded video per location and shows them; it answers through
// its events. This is the in-process form: whether caching fills, how long it takes and whether
// rewarded videos are watched to the end are the program's or a test's choice (Local()).
#include <string>
#include <string_view>

#include "engine/object/behaviour.h"
#include "engine/runtime/world_event.h"

namespace engine {

class ClipbayClient final : public Behaviour {
 public:
  /// The location every request of the game uses.
  static constexpr const char* kDefaultLocation = "Default";

  /// How the in-process network behaves (process-wide).
  struct LocalSettings {
    bool fill = true;
    /// Real seconds that start-up and caching take (0: the next frame).
    float loadDelay = 0;
    bool rewardCompletes = true;
    int interstitialsShown = 0;
    int videosShown = 0;
  };
  static LocalSettings& Local();
  /// Default settings, nothing counted; answers on their way are dropped.
  static void ResetLocal();

  void CacheInterstitial(std::string_view location);
  void CacheRewardedVideo(std::string_view location);
  bool HasInterstitial(std::string_view location) const;
  bool HasRewardedVideo(std::string_view location) const;
  /// Shows the cached interstitial; closes next frame, or reports a failed load without one.
  void ShowInterstitial(std::string_view location);
  /// Shows the cached rewarded video; completes next frame when watched to the end.
  void ShowRewardedVideo(std::string_view location);
  bool Initialized() const { return initialized_; }

  static inline WorldEvent<> onInitialized;
  /// The location.
  static inline WorldEvent<const std::string&> onInterstitialClosed;
  static inline WorldEvent<const std::string&> onInterstitialFailedToLoad;
  /// The location and the reward amount.
  static inline WorldEvent<const std::string&, int> onRewardedVideoCompleted;

  void Start() override;

 private:
  enum Kind { kInterstitial = 0, kRewarded = 1 };
  void Cache(Kind kind, std::string_view location);
  bool cached_[2] = {false, false};
  bool initialized_ = false;
};

}  // namespace engine
