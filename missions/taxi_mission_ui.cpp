/*
 * Shows why a taxi ride failed and clears the previous ride before a new one starts.
 */
#include "missions/taxi_mission_ui.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "missions/taxi_mission.h"

void TaxiMissionUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("showEnterDialogDelay", showEnterDialogDelay);
  f("timeOverUI", timeOverUI);
  f("clientDeadUI", clientDeadUI);
}

void TaxiMissionUI::UpdateMissionUI() {
  MissionUI::UpdateMissionUI();
  auto* taxi = dynamic_cast<TaxiMission*>(ActiveMission.Get());
  // The reason is only meaningful after a failure, so the panels stay untouched otherwise.
  if (!taxi || !taxi->Finished() || taxi->Result() != MissionResult::FAILURE) return;
  if (clientDeadUI) clientDeadUI->SetActive(taxi->failureReason == TaxiMission::FailureReason::CLIENT_DEAD);
  if (timeOverUI) timeOverUI->SetActive(taxi->failureReason == TaxiMission::FailureReason::TIME_OVER);
}

void TaxiMissionUI::OnStartMission() {
  // The previous ride's lock never refuses the next one. A ride under way is left alone.
  if (auto* taxi = dynamic_cast<TaxiMission*>(ActiveMission.Get()); taxi && (!taxi->Started() || taxi->Finished()))
    taxi->ForceReset();
  // The base start follows the reset, so it meets a mission that is ready to run again.
  MissionUI::OnStartMission();
}
