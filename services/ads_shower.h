#pragma once
// A scene's interstitial schedule (once after a delay, periodically, or only on demand), and the
// two entry points of ads for the rest of the game. Both entry points make the ads manager when
// there is none yet, so no caller needs a scheduler in its scene.
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "services/ads_type.h"

/// The schedule of a scene's interstitials.
enum class AdShowType { PERIODICALLY = 0, AT_START = 1, MANUALLY = 2 };

class AdsShower final : public engine::Behaviour {
 public:
  AdShowType type = AdShowType::AT_START;
  /// The network asked for by the schedule and by the button.
  AdsType targetAdType = AdsType::USE_ORDER;
  /// AT_START: game seconds before the one interstitial.
  float startDelay = 30;
  /// PERIODICALLY: game seconds before the first interstitial.
  float firstShowPeriod = 30;
  /// PERIODICALLY: game seconds between later interstitials.
  float defaultPeriod = 60;

  /// The scheduler of the current scene (while enabled), or null.
  static AdsShower* Instance();

  /// Asks the manager (made if missing) for an interstitial of that network or the order; with
  /// ignoreAdsTimer the gate between interstitials does not hold it back.
  static void ShowAd(AdsType type, bool ignoreAdsTimer);
  /// Asks the manager (made if missing) for a rewarded video; `success` runs once, when the
  /// video's reward arrives; nothing runs on failure.
  static void ShowRewardedAd(AdsType type, std::function<void()> success);

  /// For a scene button: an interstitial now, then the schedule again from its start.
  void ShowAd();
  /// An interstitial of targetAdType with the gate respected.
  void ShowSelfAd();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) { h("ShowAd", static_cast<void (AdsShower::*)()>(&AdsShower::ShowAd)); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSchedule();
  engine::Routine Delayed();
  engine::Routine Periodic();
};
