#include "missions/enter_mission_ui.h"

#include "engine/runtime/routine.h"

void EnterMissionUI::Describe(engine::Fields& f) {
  f("root", root);
  f("rootGroup", rootGroup);
}

void EnterMissionUI::Show() {
  StopAllRoutines();
  if (root) root->SetEnabled(true);
  if (rootGroup) rootGroup->Show();
}

void EnterMissionUI::Hide() {
  if (rootGroup) rootGroup->Hide();
  if (gameObject().ActiveInHierarchy()) StartRoutine(DisableCanvasLater());
}

bool EnterMissionUI::IsShown() const { return rootGroup && rootGroup->IsShown(); }

engine::Routine EnterMissionUI::DisableCanvasLater() {
  co_await engine::Wait::Seconds(0.4f);
  if (root) root->SetEnabled(false);
}
