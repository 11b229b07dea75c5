#pragma once
// The one screen of the online races: it offers the race whose start zone the player last
// touched (name, stake, a lock after an early exit), registers the player, lists the registered
// players with their ready flags and the ready countdown, shows the race time while racing and
// the result. Notifications of races other than the shown one are ignored.
#include <string>
#include <vector>

#include "core/gui_group.h"
#include "core/timed_popup.h"
#include "engine/math/color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "missions/mission_ui.h"

class OnlineFreeRideRace;
class PlayerReadyUIHolder;

class OnlineFreeRideRaceUI final : public MissionUI {
 public:
  engine::Ref<GUIGroup> enterDialog;
  engine::Ref<GUIGroup> readyUI;
  engine::Ref<GUIGroup> enterButton;
  engine::Ref<GUIGroup> lockTimerUI;
  engine::Ref<GUIGroup> preloader;
  /// "{0:00}:{1:00}".
  engine::Ref<engine::Text> lockTimerText;
  engine::Ref<engine::Text> raceNameText;
  engine::Ref<engine::Text> betEnterText;
  engine::Ref<engine::Text> betText;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Toggle> readyToggle;
  engine::Color defaultPlayerNameColor;
  engine::Color localPlayerColor;
  engine::Ref<engine::Text> waitingPlayerLabelText;
  engine::Ref<engine::Text> readyLabelText;
  /// "{0}:{1:00}".
  engine::Ref<engine::Text> readyTimerText;
  /// "{0}:{1:00}".
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Text> rewardText;
  /// "{0}:{1:00}.{2:000}".
  engine::Ref<engine::Text> raceTimeText;
  engine::Ref<TimedPopup> finishUIPopup;
  engine::Ref<TimedPopup> failUIPopup;
  /// The race shown; none at first.
  engine::Ref<OnlineFreeRideRace> race;
  std::vector<engine::Ref<PlayerReadyUIHolder>> playerReadyUIHolders;

  /// Minutes and seconds of a duration, "{0:00}:{1:00}".
  static std::string LockText(float seconds);
  /// Minutes and seconds, "{0}:{1:00}".
  static std::string TimerText(float seconds);
  /// Minutes, seconds and milliseconds, "{0}:{1:00}.{2:000}".
  static std::string RaceTimeText(float seconds);

  // From the race.
  void OnRaceTriggerStateChanged(OnlineFreeRideRace* race, bool onTrigger);
  void OnEnterRace(OnlineFreeRideRace* race);
  void OnPlayerRegistrationDeclined(OnlineFreeRideRace* race);
  void OnRaceStateUpdated(OnlineFreeRideRace* race);
  void OnUpdateTimer(OnlineFreeRideRace* race, float timer);
  void OnRaceStarted(OnlineFreeRideRace* race);
  void OnRaceFinished(OnlineFreeRideRace* race, bool win);
  void OnExitRace(OnlineFreeRideRace* race);

  // The controls.
  void OnRegisterButtonPressed();
  void OnExitRaceButtonPressed();
  void OnReadyToggleStateChanged(bool ready);

  void ShowEnterUI(OnlineFreeRideRace* race);
  void RefreshPlayerReadyUI();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Shows(const OnlineFreeRideRace* r) const { return r && race.Get() == r; }
  engine::Routine LockCountdown(float timeLeft);
  int toggleToken_ = -1;
};
