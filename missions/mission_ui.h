#pragma once
// The screen of a mission and the base of every mission screen: it binds to the mission it
// offers, shows the running, success and failure panels and the reward, the entry dialog in a
// start zone, the exit dialog in a finish zone, and the loading cover of the start and finish
// sequences.
#include <optional>
#include <string>

#include "core/gui_group.h"
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/text.h"
#include "missions/base_mission.h"
#include "missions/enter_mission_ui_config.h"

class Mission;
class EnterMissionUI;
class OnMissionTriggerUI;

class MissionUI : public engine::Behaviour {
 public:
  /// The kind of mission zone the player stands in.
  enum class TriggerType { START = 0, FINISH = 1 };

  static constexpr float UI_UPDATE_TIME = 0.33333f;
  static constexpr float DEFAULT_PRELOADER_TIME = 3;

  /// The small panel shown in a start zone.
  engine::Ref<OnMissionTriggerUI> onTriggerUI;
  /// The entry dialog.
  engine::Ref<EnterMissionUI> newEnterDialog;
  /// The base look of the entry dialog for this screen's missions.
  EnterMissionUIConfig enterConfig;
  engine::Ref<engine::Text> failReasonText;
  /// Offered in a finish zone.
  engine::Ref<GUIGroup> exitDialog;
  /// The loading cover; its object carries a PreloaderUI.
  engine::Ref<GUIGroup> preloaderUI;
  engine::Ref<GUIGroup> mainUI;
  engine::Ref<GUIGroup> finishUI;
  engine::Ref<GUIGroup> failUI;
  engine::Ref<GUIGroup> doubleRewardUI;
  engine::Ref<GUIGroup> timerUI;
  engine::Ref<engine::Text> timer;
  /// The timer's colour over the share of its time.
  engine::Gradient timerGradient;
  /// For subclasses.
  engine::Ref<engine::Text> reward;
  /// The paid reward.
  engine::Ref<engine::Text> finalReward;
  /// Shown when a blueprint was won.
  engine::Ref<engine::GameObject> blueprintPanel;

  /// The mission the screen runs for: set when it starts, kept after it ends.
  engine::Ref<Mission> ActiveMission;
  /// The mission the screen currently offers.
  engine::Ref<Mission> attachedMission;

  void Describe(engine::Fields& f) override;
  /// The panel's buttons: finish, restart and leave the running mission.
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnDestroy() override;

  /// Shows the panel of the active mission's state.
  virtual void UpdateMissionUI();
  /// The reaction to the player entering or leaving one of the mission's zones.
  virtual void OnPlayerInMissionTrigger(Mission* mission, TriggerType type, bool playerInTrigger, bool showEnterUI);
  /// Fills the entry dialog with the config for that mission and shows or hides it.
  virtual void SetEnterUIVisible(const EnterMissionUIConfig* config, Mission* mission, bool playerInTrigger);
  /// Binds the screen to the attached mission (start sequence).
  virtual void OnMissionStarted();
  /// Unbinds it (finish sequence).
  virtual void OnMissionFinished(MissionResult result);
  /// The start button: the car check, then StartMission.
  virtual void OnStartMission();
  /// The refusal code of the car check (a popup kind); -1 lets the start go on.
  virtual int GetUnavailableCode();
  /// Finishes the running mission with SUCCESS.
  virtual void OnFinishMission();
  /// The restart button.
  virtual void RestartMission();
  /// Finishes the running mission with CANCEL.
  virtual void CloseMission();
  /// Hides the fail panel.
  virtual void OnMissionRestart();
  virtual void OnUpdateTimer(float current, float max);
  virtual void OnUpdateLockTimer(Mission* updatingMission, float timer);
  virtual void OnAttachedMissionChanged(Mission* newAttachedMission);
  virtual void OnAttachedMissionFinished(Mission* mission);
  virtual void OnAttachedMissionStarted(Mission* mission);
  virtual void OnMissionTimedActiveStateChanged(bool isTimerActive);
  /// Called every 0.33333 s while the mission runs.
  virtual void UpdateUI() {}

  void SetFailReasonText(const std::string& text, bool localize);
  /// The lock of the offered mission ended: its open dialog shows the start button again.
  void ResetEnterUI(Mission* updatingMission);
  void AttachMission(Mission* mission);
  void DetachMission() { AttachMission(nullptr); }
  /// Shows the cover and hides it preloaderTime seconds later (dropped with the mission's routines).
  void ShowPreloader(float preloaderTime);
  engine::Routine ShowPreloaderAsync();
  engine::Routine HidePreloaderAsync();
  /// Whether the cover is shown.
  bool PreloaderShown() const;

 private:
  engine::Routine ScreenUpdate();
  void HideEnterDialogOnForeignStart(BaseMission* mission);
  /// Unbinds from the active mission's events; the finish one too unless told to keep it.
  void Unbind(bool keepFinished = false);
  void OnFinishedRaised(Mission* mission);
  /// The car the player drives, braked over that many seconds (nothing without one).
  static void BrakeCurrentCar(float seconds);
  int startedToken_ = -1;
  int finishedToken_ = -1;
  int timerToken_ = -1;
  /// The mission whose finish event the screen still waits for.
  engine::Ref<Mission> finishedFrom_;
};
