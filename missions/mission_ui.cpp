/*
 * Connects a mission's state to its panels and dialogs through two references: the mission on
 * offer and the mission being run. Entering a start zone attaches a mission and offers it, the
 * start button checks the car and starts it, and OnMissionStarted then copies the attached mission
 * into the active one and subscribes to its events. From there a routine drives UpdateUI until the
 * run ends. OnMissionFinished drops the subscriptions except the finish event, which is released
 * after it has been heard once. The active mission stays set afterwards, so the result panels and
 * the restart button still have something to work on.
 */
#include "missions/mission_ui.h"

#include <cmath>
#include <limits>

#include "car_model/tuning_controller.h"
#include "core/global_events.h"
#include "core/player_money.h"
#include "core/preloader_ui.h"
#include "core/text_localization.h"
#include "driving/car_behaviour.h"
#include "driving/trunk_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission.h"
#include "missions/mission_scene_services.h"
#include "missions/on_mission_trigger_ui.h"
#include "missions/parking_mission.h"
#include "missions/timed_mission.h"
#include "ui/ui_popup.h"

namespace {

void SetPanelVisible(GUIGroup* panel, bool visible) {
  if (panel) panel->SetVisible(visible);
}

void Deactivate(engine::Component* c) {
  if (c) c->gameObject().SetActive(false);
}

// The delayed hide of ShowPreloader; it runs on the mission, so stopping the mission drops it.
engine::Routine HideAfter(engine::Ref<GUIGroup> panel, float seconds) {
  // The panel is tested only after the wait, since it can disappear in the meantime.
  co_await engine::Wait::Seconds(seconds);
  if (panel) panel->Hide();
}

// Whole units of a time, cut towards zero: a non-finite one counts as 0, a huge one saturates.
// An endless count-down reports negative times, and they show as such.
int Whole(float value) {
  // Casting a NaN, an infinity or an out-of-range float to int is undefined behaviour, so these
  // cases are settled before the cast.
  if (!std::isfinite(value)) return 0;
  // As a float the int maximum rounds up to 2147483648, one past the range, so equality has to
  // saturate as well.
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

constexpr float POPUP_TIME = 8;
constexpr float POPUP_FADE_TIME = 0.2f;

}  // namespace

void MissionUI::Handlers(engine::HandlerTable& h) {
  // Pointers to virtual members dispatch virtually, so a button reaches the override of a derived
  // screen.
  h("OnFinishMission", &MissionUI::OnFinishMission);
  h("RestartMission", &MissionUI::RestartMission);
  h("CloseMission", &MissionUI::CloseMission);
}

void MissionUI::Describe(engine::Fields& f) {
  f("onTriggerUI", onTriggerUI);
  f("newEnterDialog", newEnterDialog);
  f("enterConfig", enterConfig);
  f("failReasonText", failReasonText);
  f("exitDialog", exitDialog);
  f("preloaderUI", preloaderUI);
  f("mainUI", mainUI);
  f("finishUI", finishUI);
  f("failUI", failUI);
  f("doubleRewardUI", doubleRewardUI);
  f("timerUI", timerUI);
  f("timer", timer);
  f("timerGradient", timerGradient);
  f("reward", reward);
  f("finalReward", finalReward);
  f("blueprintPanel", blueprintPanel);
}

void MissionUI::Awake() {
  Deactivate(mainUI.Get());
  Deactivate(finishUI.Get());
  Deactivate(failUI.Get());
  Deactivate(exitDialog.Get());
  Deactivate(doubleRewardUI.Get());
  if (blueprintPanel) blueprintPanel->SetActive(false);
  if (newEnterDialog) newEnterDialog->Hide();
  // For the screen's whole life, not only while enabled: the screen is disabled while it offers
  // nothing, and foreign starts must still close its dialog.
  GlobalEvents::onMissionStart.Subscribe(this, &MissionUI::HideEnterDialogOnForeignStart);
}

void MissionUI::OnDestroy() {
  GlobalEvents::onMissionStart.Unsubscribe(this, &MissionUI::HideEnterDialogOnForeignStart);
  // The mission's events hold lambdas with a bare this, so they must be dropped before the screen
  // is gone.
  Unbind();
}

void MissionUI::Unbind(bool keepFinished) {
  // Reads ActiveMission, so it must run before that reference is moved to another mission. The
  // finish subscription is tracked apart in finishedFrom_, which lets it outlive the other two.
  if (Mission* m = ActiveMission.Get()) {
    m->onStarted.Unsubscribe(startedToken_);
    if (auto* timed = dynamic_cast<TimedMission*>(m)) timed->onTimerActiveStateChanged.Unsubscribe(timerToken_);
  }
  startedToken_ = timerToken_ = -1;
  if (keepFinished) return;
  if (Mission* m = finishedFrom_.Get()) m->onFinished.Unsubscribe(finishedToken_);
  finishedFrom_.Reset();
  finishedToken_ = -1;
}

void MissionUI::OnFinishedRaised(Mission* mission) {
  // The finish sequence unbinds the screen before it raises this event; the screen still
  // hears it once, then lets go.
  OnAttachedMissionFinished(mission);
  if (Mission* m = finishedFrom_.Get()) m->onFinished.Unsubscribe(finishedToken_);
  finishedFrom_.Reset();
  finishedToken_ = -1;
}

void MissionUI::HideEnterDialogOnForeignStart(BaseMission* mission) {
  // A mission that is attached here but not yet active counts as foreign too; both references must
  // match.
  const bool own = mission == attachedMission.Get() && mission == ActiveMission.Get();
  if (!own && newEnterDialog) newEnterDialog->Hide();
}

void MissionUI::UpdateMissionUI() {
  Mission* m = ActiveMission.Get();
  if (!m) return;
  // After CANCEL neither result panel matches and the main panel is off, so all three are hidden.
  const bool running = m->Started() && !m->Finished();
  SetPanelVisible(mainUI.Get(), running);
  SetPanelVisible(finishUI.Get(), m->Finished() && m->Result() == MissionResult::SUCCESS);
  SetPanelVisible(failUI.Get(), m->Finished() && m->Result() == MissionResult::FAILURE);
  if (m->Started() && newEnterDialog) newEnterDialog->Hide();
  if (m->Finished() && exitDialog) exitDialog->SetVisible(false);
  if (m->Finished()) {
    // A final reward of 500 shows as 1000 when the mission pays double.
    if (finalReward) finalReward->text = PlayerMoney::Format(m->GetFinalReward() * (m->DoubleReward() ? 2 : 1));
    if (blueprintPanel) blueprintPanel->SetActive(m->BlueprintReward());
    if (m->Result() == MissionResult::SUCCESS) SetPanelVisible(doubleRewardUI.Get(), m->DoubleReward());
  }
}

void MissionUI::OnPlayerInMissionTrigger(Mission* mission, TriggerType type, bool playerInTrigger, bool showEnterUI) {
  if (!mission) return;
  if (type == TriggerType::FINISH) {
    SetPanelVisible(exitDialog.Get(), playerInTrigger);
    return;
  }
  // Its finish sequence is running behind the cover.
  if (mission->Finished() && PreloaderShown()) return;
  // Filled only on entry. On leaving, SetEnterUIVisible gets null, and the version in this class
  // then returns without touching the dialog.
  std::optional<EnterMissionUIConfig> offer;
  if (playerInTrigger) {
    offer.emplace(enterConfig);
    offer->Merge(mission->uiConfig);
    // Written after the merge, so the computed sum replaces any reward that came with the configs:
    // 300 is offered as 600 when doubled.
    offer->reward = mission->GetReward() * (mission->DoubleReward() ? 2 : 1);
    AttachMission(mission);
    if (onTriggerUI) {
      engine::Ref<MissionUI> self(this);
      engine::Ref<Mission> offered(mission);
      // The panel's callback runs after this call has returned, so it needs its own copy of the
      // offer and counted references to test.
      EnterMissionUIConfig details = *offer;
      onTriggerUI->Set(*offer, [self, offered, details] {
        if (!self || !offered) return;
        self->SetEnterUIVisible(&details, offered.Get(), true);
        BrakeCurrentCar(CarBehaviour::DEFAULT_CAR_STOP_TIME);
        if (self->onTriggerUI) self->onTriggerUI->Hide();
      });
    }
  } else if (!newEnterDialog || !newEnterDialog->IsShown()) {
    AttachMission(nullptr);
  }
  // Two ways to offer: the small panel, whose callback opens the dialog, or the dialog straight
  // away.
  if (!showEnterUI) {
    if (onTriggerUI) onTriggerUI->SetVisible(playerInTrigger);
  } else {
    SetEnterUIVisible(offer ? &*offer : nullptr, mission, playerInTrigger);
  }
}

void MissionUI::SetEnterUIVisible(const EnterMissionUIConfig* config, Mission* mission, bool playerInTrigger) {
  if (!config || !mission || !newEnterDialog) return;
  // The dialog keeps these callbacks, so they hold a Ref to the screen and do nothing once it is
  // gone.
  engine::Ref<MissionUI> self(this);
  newEnterDialog->SetUI(
      *config, mission->DoubleReward(), !mission->Available(),
      [self] {
        if (self) self->OnStartMission();
      },
      [self] {
        if (self) self->DetachMission();
      });
  if (playerInTrigger)
    newEnterDialog->Show();
  else
    newEnterDialog->Hide();
  // A parking mission fills its own rows of the dialog.
  if (auto* parking = dynamic_cast<ParkingMission*>(mission)) parking->EnterUI();
}

void MissionUI::OnMissionStarted() {
  Mission* m = attachedMission.Get();
  // A start with nothing attached leaves the screen as it is.
  if (!m) return;
  if (onTriggerUI) onTriggerUI->Hide();
  // Releases the previous run's events while ActiveMission still points to it; after the next line
  // their tokens would be applied to the wrong mission.
  Unbind();
  // From here the run no longer depends on attachedMission, which can be cleared when the player
  // leaves the start zone.
  ActiveMission.Reset(m);
  startedToken_ = m->onStarted.Subscribe([this](Mission* s) { OnAttachedMissionStarted(s); });
  finishedToken_ = m->onFinished.Subscribe([this](Mission* s) { OnFinishedRaised(s); });
  finishedFrom_.Reset(m);
  if (auto* timed = dynamic_cast<TimedMission*>(m))
    timerToken_ =
        timed->onTimerActiveStateChanged.Subscribe([this](bool active) { OnMissionTimedActiveStateChanged(active); });
}

// Keeps the finish subscription, because the event itself is raised after this call.
void MissionUI::OnMissionFinished(MissionResult /*result*/) { Unbind(true); }

void MissionUI::BrakeCurrentCar(float seconds) {
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  if (car && car.controller) CarBehaviour::StopCar(*car.controller, seconds, nullptr);
}

void MissionUI::OnStartMission() {
  Mission* m = attachedMission.Get();
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  // Without a current car the check is skipped and the start goes on; it is not a refusal.
  if (m && !car) engine::Debug::Log("No current car: the car check of mission {0} is skipped", m->missionID);
  if (m && car) {
    const int code = GetUnavailableCode();
    // A code of 0 or more is the popup's own enum value. The refusal leaves the mission attached
    // and unstarted.
    if (code >= 0) {
      UIPopup::ShowPopup(static_cast<UIPopup::PopupConfig::Type>(code), POPUP_TIME, POPUP_FADE_TIME);
      if (newEnterDialog) newEnterDialog->Hide();
      if (onTriggerUI) onTriggerUI->Hide();
      return;
    }
  }
  // Clears a timer panel left from an earlier run; the timed mission's event turns it on again
  // when its timer becomes active.
  Deactivate(timerUI.Get());
  BrakeCurrentCar(CarBehaviour::FAST_CAR_STOP_TIME);
  // A second press finds the mission started and does nothing more.
  if (m && !m->Started()) {
    if (newEnterDialog) newEnterDialog->Hide();
    m->StartMission();
  }
}

int MissionUI::GetUnavailableCode() {
  constexpr int WITHOUT_TRUNK = static_cast<int>(UIPopup::PopupConfig::Type::MISSION_UNAVAILABLE_WITHOUT_TRUNK);
  constexpr int TRUNK_FULL = static_cast<int>(UIPopup::PopupConfig::Type::TRUNK_FULL);
  Mission* m = attachedMission.Get();
  if (!m || !m->trunkRequired) return -1;
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  TrunkController* trunk = car.gameObject ? car.gameObject->GetComponentInChildren<TrunkController>(true) : nullptr;
  // The checks run from the trunk itself to its contents: no trunk, then no container for the item
  // type (None accepts any trunk), then a subwoofer taking the space. A car with a fitting
  // container and a subwoofer therefore gets TRUNK_FULL.
  if (!trunk) return WITHOUT_TRUNK;
  if (m->itemType != TrunkItem::Type::None && !trunk->HaveTypeContainer(m->itemType)) return WITHOUT_TRUNK;
  if (car.tuningController && car.tuningController->HaveSubwoofer()) return TRUNK_FULL;
  return -1;
}

void MissionUI::OnFinishMission() {
  // The state test makes a repeated press harmless, as FinishMission is reached only while the
  // mission runs.
  if (Mission* m = ActiveMission.Get(); m && m->Started() && !m->Finished()) m->FinishMission(MissionResult::SUCCESS);
}

void MissionUI::CloseMission() {
  if (Mission* m = ActiveMission.Get(); m && m->Started() && !m->Finished()) m->FinishMission(MissionResult::CANCEL);
}

void MissionUI::RestartMission() {
  // Works after a failure because ActiveMission is kept when the run ends.
  GlobalEvents::OnRestartPressed(ActiveMission.Get());
  if (failUI && failUI->IsShown()) failUI->Hide();
}

void MissionUI::OnMissionRestart() {
  if (failUI && failUI->IsShown()) failUI->Hide();
}

void MissionUI::OnUpdateTimer(float current, float max) {
  if (!timer) return;
  const int whole = Whole(current);
  // 125.7 is cut to 125, which gives 2 and 5 and shows as 2:05.
  timer->text = engine::Format("{0}:{1:00}", whole / 60, whole % 60);
  // The gradient gets 30 / 120 = 0.25 for 30 seconds left of 120. A zero maximum or a non-finite
  // quotient falls back to 0, and max is tested first so that nothing is divided by zero.
  const float share = max > 0 && std::isfinite(current / max) ? current / max : 0;
  timer->color = timerGradient.Evaluate(share);
}

void MissionUI::OnUpdateLockTimer(Mission* updatingMission, float lockTimer) {
  // Missions other than the offered one may report here as well. The null test matters because a
  // detached screen holds null, which would match a null argument.
  if (newEnterDialog && updatingMission && updatingMission == attachedMission.Get())
    newEnterDialog->UpdateLockText(lockTimer);
}

void MissionUI::ResetEnterUI(Mission* updatingMission) {
  if (newEnterDialog && updatingMission && updatingMission == attachedMission.Get())
    newEnterDialog->ResetEnterDialog();
}

void MissionUI::OnAttachedMissionChanged(Mission* /*newAttachedMission*/) {}

// Ends ScreenUpdate. The delayed hide of the cover is not affected, as it runs on the mission.
void MissionUI::OnAttachedMissionFinished(Mission* /*mission*/) { StopAllRoutines(); }

void MissionUI::OnAttachedMissionStarted(Mission* /*mission*/) {
  // Routines are started only on an active, enabled screen; a detached one is disabled by
  // AttachMission.
  if (gameObject().ActiveInHierarchy() && Enabled()) StartRoutine(ScreenUpdate());
}

void MissionUI::OnMissionTimedActiveStateChanged(bool isTimerActive) { SetPanelVisible(timerUI.Get(), isTimerActive); }

engine::Routine MissionUI::ScreenUpdate() {
  for (;;) {
    // Fetched anew on each round, since the mission can end or be replaced during the wait; the
    // loop then ends by itself.
    Mission* m = ActiveMission.Get();
    if (!m || !m->Started() || m->Finished()) co_return;
    UpdateUI();
    co_await engine::Wait::Seconds(UI_UPDATE_TIME);
  }
}

void MissionUI::SetFailReasonText(const std::string& text, bool localize) {
  // With localize set, the text is a key to look up; otherwise it is shown as it is.
  if (failReasonText) failReasonText->text = localize ? TextLocalization::Localize(text) : text;
}

void MissionUI::AttachMission(Mission* mission) {
  if (mission == attachedMission.Get()) return;
  // Called before the reference changes, so an override can still read the old mission from
  // attachedMission.
  OnAttachedMissionChanged(mission);
  attachedMission.Reset(mission);
  SetEnabled(mission != nullptr);
}

void MissionUI::ShowPreloader(float preloaderTime) {
  Mission* m = ActiveMission.Get();
  if (!preloaderUI || !m) return;
  preloaderUI->Show();
  if (m->gameObject().ActiveInHierarchy() && m->Enabled()) m->StartRoutine(HideAfter(preloaderUI, preloaderTime));
}

engine::Routine MissionUI::ShowPreloaderAsync() {
  if (!preloaderUI) co_return;
  // With a PreloaderUI the caller resumes only when its ShowAsync is done; without one the panel
  // is switched on and the routine ends at once. HidePreloaderAsync mirrors this.
  if (auto* cover = preloaderUI->GetComponent<PreloaderUI>())
    co_await cover->ShowAsync();
  else
    preloaderUI->Show();
}

engine::Routine MissionUI::HidePreloaderAsync() {
  if (!preloaderUI) co_return;
  if (auto* cover = preloaderUI->GetComponent<PreloaderUI>())
    co_await cover->HideAsync();
  else
    preloaderUI->Hide();
}

// OnPlayerInMissionTrigger relies on this to ignore start zones while a finished mission is still
// covered.
bool MissionUI::PreloaderShown() const { return preloaderUI && preloaderUI->IsShown(); }
