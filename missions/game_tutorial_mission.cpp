#include "missions/game_tutorial_mission.h"

#include "core/back_button.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_ui.h"

void GameTutorialMission::Describe(engine::Fields& f) {
  Mission::Describe(f);
  f("reward", reward);
}

void GameTutorialMission::ShowEnterUI() {
  if (!ui) return;
  if (ui->newEnterDialog && ui->newEnterDialog->IsShown()) return;
  ui->OnPlayerInMissionTrigger(this, MissionUI::TriggerType::START, true, true);
}

engine::Routine GameTutorialMission::OnMissionStart() {
  BackButton::IsActive = false;
  co_await engine::Wait::NextFrame();
}

engine::Routine GameTutorialMission::OnMissionEnd(MissionResult /*result*/) {
  BackButton::IsActive = true;
  co_await engine::Wait::NextFrame();
}
