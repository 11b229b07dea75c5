#include "missions/base_mission.h"

#include "missions/mission_ui.h"

void BaseMission::Describe(engine::Fields& f) {
  f("uiConfig", uiConfig);
  f("missionID", missionID);
  f("restartAvailable", restartAvailable);
  f("startWithPreloader", startWithPreloader);
  f("endWithPreloader", endWithPreloader);
  f("ui", ui);
}

void BaseMission::FinishMission(MissionResult /*result*/) {
  if (!finished_) OnFinishMission();
}

void BaseMission::OnFinishMission() {
  StopCar();
  StopAllRoutines();
}

void BaseMission::ManageMissionObject(MissionObject* /*mo*/, bool /*hideAll*/) {}

void BaseMission::ManageMissionTrigger(MissionTrigger* /*trigger*/, bool /*hideAll*/) {}

const char* MissionResultName(MissionResult result) {
  switch (result) {
    case MissionResult::SUCCESS: return "SUCCESS";
    case MissionResult::FAILURE: return "FAILURE";
    case MissionResult::CANCEL: return "CANCEL";
  }
  return "CANCEL";
}
