#include "missions/mission_ui.h"

#include <cmath>

#include "core/global_events.h"
#include "core/player_money.h"
#include "core/preloader_ui.h"
#include "core/text_localization.h"
#include "engine/log/format.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_car_controller_v3.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_scene_services.h"
#include "missions/mission.h"
#include "missions/timed_mission.h"

namespace {

void SetPanelVisible(GUIGroup* panel, bool visible) {
  if (panel) panel->SetVisible(visible);
}

void Deactivate(engine::Component* c) {
  if (c) c->gameObject().SetActive(false);
}

// The delayed hide of ShowPreloader; it runs on the mission, so stopping the mission drops it.
engine::Routine HideAfter(engine::Ref<GUIGroup> panel, float seconds) {
  co_await engine::Wait::Seconds(seconds);
  if (panel) panel->Hide();
}

}  // namespace

void MissionUI::Describe(engine::Fields& f) {
  f("newEnterDialog", newEnterDialog);
  f("failReasonText", failReasonText);
  f("exitDialog", exitDialog);
  f("preloaderUI", preloaderUI);
  f("mainUI", mainUI);
  f("finishUI", finishUI);
  f("failUI", failUI);
  f("doubleRewardUI", doubleRewardUI);
  f("timerUI", timerUI);
  f("timer", timer);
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
  Unbind();
}

void MissionUI::Unbind() {
  if (Mission* m = ActiveMission.Get()) {
    m->onStarted.Unsubscribe(startedToken_);
    m->onFinished.Unsubscribe(finishedToken_);
    if (auto* timed = dynamic_cast<TimedMission*>(m)) timed->onTimerActiveStateChanged.Unsubscribe(timerToken_);
  }
  startedToken_ = finishedToken_ = timerToken_ = -1;
}

void MissionUI::HideEnterDialogOnForeignStart(BaseMission* mission) {
  const bool own = mission == attachedMission.Get() && mission == ActiveMission.Get();
  if (!own && newEnterDialog) newEnterDialog->Hide();
}

void MissionUI::UpdateMissionUI() {
  Mission* m = ActiveMission.Get();
  if (!m) return;
  const bool running = m->Started() && !m->Finished();
  SetPanelVisible(mainUI.Get(), running);
  SetPanelVisible(finishUI.Get(), m->Finished() && m->Result() == MissionResult::SUCCESS);
  SetPanelVisible(failUI.Get(), m->Finished() && m->Result() == MissionResult::FAILURE);
  if (m->Started() && newEnterDialog) newEnterDialog->Hide();
  if (m->Finished() && exitDialog) exitDialog->SetVisible(false);
  if (m->Finished()) {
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
  if (playerInTrigger)
    AttachMission(mission);
  else if (!newEnterDialog || !newEnterDialog->IsShown())
    AttachMission(nullptr);
  if (showEnterUI && playerInTrigger) SetEnterUIVisible(mission, true);
}

void MissionUI::SetEnterUIVisible(Mission* mission, bool playerInTrigger) {
  if (!mission || !newEnterDialog) return;
  if (playerInTrigger)
    newEnterDialog->Show();
  else
    newEnterDialog->Hide();
}

void MissionUI::OnMissionStarted() {
  Unbind();
  ActiveMission = attachedMission;
  if (Mission* m = ActiveMission.Get()) {
    startedToken_ = m->onStarted.Subscribe([this](Mission* s) { OnAttachedMissionStarted(s); });
    finishedToken_ = m->onFinished.Subscribe([this](Mission* s) { OnAttachedMissionFinished(s); });
    if (auto* timed = dynamic_cast<TimedMission*>(m))
      timerToken_ = timed->onTimerActiveStateChanged.Subscribe([this](bool active) { OnMissionTimedActiveStateChanged(active); });
  }
}

void MissionUI::OnMissionFinished(MissionResult /*result*/) { Unbind(); }

void MissionUI::OnStartMission() {
  Mission* m = attachedMission.Get();
  if (!m) return;
  if (GetUnavailableCode() >= 0) {
    if (newEnterDialog) newEnterDialog->Hide();
    return;
  }
  Deactivate(timerUI.Get());
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  if (car && car.controller) CarBehaviour::StopCar(*car.controller, 1, nullptr);
  if (!m->Started()) {
    if (newEnterDialog) newEnterDialog->Hide();
    m->StartMission();
  }
}

int MissionUI::GetUnavailableCode() { return -1; }

void MissionUI::OnFinishMission() {
  if (Mission* m = ActiveMission.Get(); m && m->Started() && !m->Finished()) m->FinishMission(MissionResult::SUCCESS);
}

void MissionUI::CloseMission() {
  if (Mission* m = ActiveMission.Get(); m && m->Started() && !m->Finished()) m->FinishMission(MissionResult::CANCEL);
}

void MissionUI::RestartMission() {
  GlobalEvents::OnRestartPressed(ActiveMission.Get());
  OnMissionRestart();
}

void MissionUI::OnMissionRestart() {
  if (failUI && failUI->IsShown()) failUI->Hide();
}

void MissionUI::OnUpdateTimer(float current, float /*max*/) {
  if (!timer) return;
  const int minutes = static_cast<int>(current / 60);
  const int seconds = static_cast<int>(std::fmod(current, 60.0f));
  timer->text = engine::Format("{0}:{1:00}", minutes, seconds);
}

void MissionUI::OnUpdateLockTimer(Mission* /*updatingMission*/, float /*timer*/) {}

void MissionUI::ResetEnterUI(Mission* /*updatingMission*/) {}

void MissionUI::OnAttachedMissionChanged(Mission* /*newAttachedMission*/) {}

void MissionUI::OnAttachedMissionFinished(Mission* /*mission*/) { StopAllRoutines(); }

void MissionUI::OnAttachedMissionStarted(Mission* /*mission*/) {
  if (gameObject().ActiveInHierarchy() && Enabled()) StartRoutine(ScreenUpdate());
}

void MissionUI::OnMissionTimedActiveStateChanged(bool isTimerActive) { SetPanelVisible(timerUI.Get(), isTimerActive); }

engine::Routine MissionUI::ScreenUpdate() {
  for (;;) {
    Mission* m = ActiveMission.Get();
    if (!m || !m->Started() || m->Finished()) co_return;
    UpdateUI();
    co_await engine::Wait::Seconds(UI_UPDATE_TIME);
  }
}

void MissionUI::SetFailReasonText(const std::string& text, bool localize) {
  if (failReasonText) failReasonText->text = localize ? TextLocalization::Localize(text) : text;
}

void MissionUI::AttachMission(Mission* mission) {
  if (mission == attachedMission.Get()) return;
  OnAttachedMissionChanged(mission);
  attachedMission.Reset(mission);
  SetEnabled(mission != nullptr);
}

void MissionUI::ShowPreloader(float preloaderTime) {
  Mission* m = ActiveMission.Get();
  if (!preloaderUI || !m) return;
  preloaderUI->Show();
  if (m->gameObject().ActiveInHierarchy()) m->StartRoutine(HideAfter(preloaderUI, preloaderTime));
}

engine::Routine MissionUI::ShowPreloaderAsync() {
  if (!preloaderUI) co_return;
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

bool MissionUI::PreloaderShown() const { return preloaderUI && preloaderUI->IsShown(); }
