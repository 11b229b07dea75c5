/*
 * Listens for the drowning and for the two death-screen buttons while enabled. The drowning stores
 * the running mission's screen and cancels the mission; a later button press finds the mission
 * again through that screen. Both sequences change the game only after the preloader has faded in,
 * and both reset the drowning by switching its object off and on.
 */
#include "core/scenes/death_manager.h"

#include "core/global_events.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "missions/test_drive_mission.h"

void DeathManager::Describe(engine::Fields& f) {
  f("preloader", preloader);
  f("drowningController", drowningController);
  f("restartBtn", restartBtn);
}

void DeathManager::OnEnable() {
  GlobalEvents::onPlayerDrowned.Subscribe(this, &DeathManager::Restart);
  GlobalEvents::onContinueGamePressed.Subscribe(this, &DeathManager::ContinueGame);
  GlobalEvents::onDeadRestartPressed.Subscribe(this, &DeathManager::MissionRestart);
}

void DeathManager::OnDisable() {
  GlobalEvents::onPlayerDrowned.Unsubscribe(this, &DeathManager::Restart);
  GlobalEvents::onContinueGamePressed.Unsubscribe(this, &DeathManager::ContinueGame);
  GlobalEvents::onDeadRestartPressed.Unsubscribe(this, &DeathManager::MissionRestart);
}

void DeathManager::Restart() {
  MissionManager* manager = MissionManager::Instance();
  Mission* active = manager ? manager->ActiveMission() : nullptr;
  if (active) {
    // Stored before the cancel, because the button sequences have only this reference to reach the
    // mission by.
    mission = active->ui;
    active->FinishMission(MissionResult::CANCEL);
    if (restartBtn) restartBtn->SetActive(active->restartAvailable);
  } else {
    // Drops the screen of an earlier drowning; otherwise a continue after a past test-drive death
    // would still skip the respawn.
    mission.Reset();
    if (restartBtn) restartBtn->SetActive(false);
  }
}

void DeathManager::ContinueGame() {
  // A second press starts the sequence over instead of running two side by side.
  StopRoutine(respawn_);
  respawn_ = StartRoutine(Respawn());
}

void DeathManager::MissionRestart() {
  StopRoutine(restart_);
  restart_ = StartRoutine(RestartMissionSequence());
}

engine::Routine DeathManager::Respawn() {
  if (preloader) {
    preloader->Show();
    co_await engine::Wait::Seconds(preloader->fadeDuration);
  }
  if (drowningController) {
    // Switching off runs DrowningController::OnDisable, which clears the drowned state and hides
    // the death screen; switching on lets it count again.
    drowningController->SetActive(false);
    drowningController->SetActive(true);
  }
  MissionUI* display = mission.Get();
  const bool testDrive = display && dynamic_cast<TestDriveMission*>(display->ActiveMission.Get());
  if (!testDrive) GlobalEvents::OnRespawnPressed();
  if (preloader) preloader->Hide();
}

engine::Routine DeathManager::RestartMissionSequence() {
  if (preloader) {
    preloader->Show();
    co_await engine::Wait::Seconds(preloader->fadeDuration);
  }
  MissionUI* display = mission.Get();
  Mission* toRestart = display ? display->ActiveMission.Get() : nullptr;
  if (!toRestart) {
    // No mission to restart (none ran, or it was restarted already): only reset the drowning.
    if (drowningController) {
      drowningController->SetActive(false);
      drowningController->SetActive(true);
    }
    if (preloader) preloader->Hide();
    co_return;
  }
  if (display->failUI) display->failUI->SetVisible(false);
  // Routines left from the cancelled run must not go on inside the new one.
  toRestart->StopAllRoutines();
  const bool withPreloader = toRestart->startWithPreloader;
  // This sequence's preloader already covers the start, so the mission's own is turned off for the
  // StartMission call and its setting put back afterwards.
  toRestart->startWithPreloader = false;
  toRestart->StartMission();
  toRestart->startWithPreloader = withPreloader;
  // With the reference empty, another restart press takes the early exit above and does not start
  // the mission twice.
  mission.Reset();
  if (drowningController) drowningController->SetActive(false);
  // The drowning object stays off for these two seconds, so no countdown can run while the mission
  // starts behind the preloader.
  co_await engine::Wait::Seconds(2);
  if (preloader) preloader->Hide();
  if (drowningController) drowningController->SetActive(true);
}
