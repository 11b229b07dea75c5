/*
 * Carries the state rules common to missions: which fields are described, what finishing stops,
 * and when objects and triggers are visible, worked out from started_ and finished_.
 */
#include "missions/base_mission.h"

#include "engine/object/game_object.h"
#include "missions/mission_object.h"
#include "missions/mission_trigger.h"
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
  // finished_ is only read here, so a repeated call is ignored only once other code has set it.
  if (!finished_) OnFinishMission();
}

void BaseMission::OnFinishMission() {
  StopCar();
  StopAllRoutines();
}

void BaseMission::ManageMissionObject(MissionObject* mo, bool hideAll) {
  if (!mo) return;
  const bool running = started_ && !finished_;
  // ENABLE_OWNED objects show while the mission runs, the others before it starts. With both flags
  // true, neither kind shows.
  const bool active = !hideAll && (mo->type == MissionObject::MissionObjectType::ENABLE_OWNED ? running : !started_);
  mo->gameObject().SetActive(active);
}

void BaseMission::ManageMissionTrigger(MissionTrigger* trigger, bool hideAll) {
  if (!trigger) return;
  trigger->Refresh();
  const bool active = trigger->type == MissionTrigger::Type::FINISH ? !hideAll && started_ && !finished_
                                                                    : IsStartTriggerActive(hideAll);
  trigger->gameObject().SetActive(active);
}

const char* MissionResultName(MissionResult result) {
  switch (result) {
    case MissionResult::SUCCESS: return "SUCCESS";
    case MissionResult::FAILURE: return "FAILURE";
    case MissionResult::CANCEL: return "CANCEL";
  }
  // Reached only by a value outside the enumerators.
  return "CANCEL";
}
