/*
 * Passes counted entries and exits of the player's car to the taxi mission, which the base Awake
 * must run first to provide.
 */
#include "missions/taxi_mission_trigger.h"

#include "missions/taxi_mission.h"

void TaxiMissionTrigger::Awake() {
  MissionTrigger::Awake();
  taxiMission.Reset(dynamic_cast<TaxiMission*>(mission.Get()));
}

void TaxiMissionTrigger::OnTriggerEnter(engine::Collider& other) {
  // ColliderTrigger's handler is called directly, so MissionTrigger's own is bypassed.
  ColliderTrigger::OnTriggerEnter(other);
  if (EnterCounted(other) && taxiMission) taxiMission->OnPlayerInTaxiMissionTrigger(type, true);
}

void TaxiMissionTrigger::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (ExitCounted(other) && taxiMission) taxiMission->OnPlayerInTaxiMissionTrigger(type, false);
}
