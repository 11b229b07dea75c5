#pragma once
// Shows interstitials and rewarded videos over three ad networks: the engine's ads service
// (LudoAds), network A (Adcove) and network B (Clipbay). The market of the build decides which
// networks are used. One interstitial gate (a countdown between interstitials), a rotation
// through the configured order with fallback to the other networks, and the one success action
// of the running rewarded video. One per run, on an object kept across scene loads; a later copy
// removes itself.
#include <functional>
#include <string>

#include "engine/object/behaviour.h"
#include "engine/platform/adcove_client.h"
#include "engine/platform/ads_service.h"
#include "engine/runtime/world_event.h"
#include "services/ads_settings_v2.h"

namespace engine {
class ClipbayClient;
}

class AdsManagerV2 final : public engine::Behaviour {
 public:
  /// The name of the object CreateManager makes.
  static constexpr const char* OBJECT_NAME = "AdsManagerV2";
  /// What Start sets the countdown to (the gate still starts open).
  static constexpr float START_TIMER = 12;

  /// Index of the current entry of the order.
  int currentAdTypeIndex = 0;
  /// The interstitial gate is open.
  bool adsTimerReady = true;
  /// Seconds left while the gate is closed.
  float adsTimer = 0;
  /// Network A's registration for this market (empty on LudoStores).
  AdcoveConfig adcoveConfig;
  /// The interstitial and the rewarded ad network A has loaded, or none.
  engine::AdcoveAdPtr AdcoveAd;
  engine::AdcoveAdPtr AdcoveRewardAd;

  /// The manager of the current world, or null.
  static AdsManagerV2* Instance();
  /// The one kept success action of the running rewarded video (the current world's).
  static std::function<void()>& onRewardWatched();
  /// Raised when a video fails or is skipped.
  static inline engine::WorldEvent<> onRewardWatchFail;
  static AdsSettingsV2& Settings() { return *AdsSettingsV2::Instance(); }
  /// Makes an object "AdsManagerV2" with a manager on it.
  static AdsManagerV2& CreateManager();

  /// The current entry of the order.
  AdsType CurrentAdType() const;

  /// An interstitial: true when settled (shown, or nothing to do), false when refused.
  bool ShowAd(AdsType ad, bool ignoreAdsTimer);
  /// A rewarded video: true when one started (or nothing to do), false when refused.
  bool ShowRewardedVideo(AdsType ad);
  /// Keeps `success` as the action of this video (replacing one kept before); cleared again
  /// when the request is refused.
  bool ShowRewardedVideoWithCallback(AdsType ad, std::function<void()> success);
  /// The ordered interstitial: one gate test unless ignored, the networks tried from the current
  /// entry on, and on success one gate reset (unless ignored) that also moves the order by one.
  bool ShowOrderedAds(bool ignoreAdsTimer);
  /// The ordered rewarded video; on success the order moves by one.
  bool ShowOrderedRewardAds();
  /// Moves the order by one and closes the gate for `delayBetweenAds`.
  void ResetAdsTimer();
  void NextAdType();
  /// Runs and clears the kept success action.
  void RewardUser();
  /// Raises onRewardWatchFail; the kept action stays.
  void OnRewardFail();
  /// A reward result of network A: success rewards, else the fail path.
  void OnV4VCResult(bool success, const std::string& name, int amount);
  /// Opens the developer's page of this market (nothing on LudoStores).
  void ShowMoreGames();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool TryInterstitial(AdsType ad);
  bool TryRewarded(AdsType ad);
  template <class Try>
  bool TryInOrder(Try attempt);
  void Refuse(AdsType ad, const std::string& reason, bool rewarded) const;
  void Shown(AdsType ad) const;
  void RequestAdcove(const std::string& zone);
  void HandleShowResult(engine::AdShowResult result);
  engine::ClipbayClient* Clipbay();
  // Network A's events.
  void Adcove_onConfigured(const std::vector<std::string>& zones);
  void Adcove_onAdLoaded(engine::AdcoveAdPtr ad);
  void Adcove_onLoadFailed(const std::string& zone);
  void Adcove_onClosed(engine::AdcoveAdPtr ad);
  void Adcove_onExpiring(engine::AdcoveAdPtr ad);
  void Adcove_onRewardGranted(const std::string& zone, bool success, const std::string& name, int amount);
  void ClearAndRequest(const engine::AdcoveAdPtr& ad);
  // Network B's events.
  void didCloseInterstitial(const std::string& location);
  void didFailToLoadInterstitial(const std::string& location);
  void didCompleteRewardedVideo(const std::string& location, int reward);
  void Clipbay_didInitialize();

  bool adcoveSubscribed_ = false;
};
