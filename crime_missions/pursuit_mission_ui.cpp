/*
 * Drives the pursuit's own panels on top of the common mission screen, skipping those that are not
 * set. The closing panel starts inactive, goes up through ShowFinalUI and is taken down again when
 * the mission restarts.
 */
#include "crime_missions/pursuit_mission_ui.h"

#include "core/gui_group.h"
#include "core/timed_popup.h"
#include "crime_missions/pursuit_mission.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void PursuitMissionUI::Describe(engine::Fields& f) {
  MissionUI::Describe(f);
  f("destroyedPopup", destroyedPopup);
  f("finalPursuitUI", finalPursuitUI);
}

void PursuitMissionUI::Awake() {
  MissionUI::Awake();
  if (finalPursuitUI) finalPursuitUI->gameObject().SetActive(false);
}

void PursuitMissionUI::OnMissionRestart() {
  MissionUI::OnMissionRestart();
  if (finalPursuitUI && finalPursuitUI->IsShown()) finalPursuitUI->Hide();
}

void PursuitMissionUI::ShowFinalUI() {
  if (finalPursuitUI) finalPursuitUI->Show();
  ExitMission();
}

void PursuitMissionUI::ExitMission() {
  // With no active mission, or one of another type, the cast gives null and only the panels below
  // are hidden.
  if (auto* pursuit = dynamic_cast<PursuitMission*>(ActiveMission.Get())) pursuit->ExitMission();
  if (finishUI && finishUI->IsShown()) finishUI->Hide();
  if (failUI && failUI->IsShown()) failUI->Hide();
}

void PursuitMissionUI::OnOpponentDestroyed() {
  if (destroyedPopup) destroyedPopup->Show();
}
