/*
 * Steps through the dialogs found below one object and reports progress through events. StartStage
 * shows the first dialog, and each Next swaps the current one for its successor until none is
 * left, which raises the completion. Both call Init themselves, so they also work before Awake.
 */
#include "missions/tutorial_mission_stage.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "missions/tutorial_mission_dialog.h"

void TutorialMissionStage::Handlers(engine::HandlerTable& h) { h("Next", &TutorialMissionStage::Next); }

void TutorialMissionStage::Awake() { Init(); }

void TutorialMissionStage::Init() {
  // A second pass would hide the dialog that is showing, so later calls must stop here.
  if (init) return;
  init = true;
  dialogs.clear();
  for (TutorialMissionDialog* dialog : GetComponentsInChildren<TutorialMissionDialog>(true)) {
    dialogs.emplace_back(dialog);
    dialog->gameObject().SetActive(false);
  }
}

void TutorialMissionStage::StartStage() {
  Init();
  current_ = 0;
  if (dialogs.empty()) {
    engine::Debug::LogWarning("Tutorial stage {0} has no dialogs: it completes at once", gameObject().Name());
    onTutorialStageStart.Raise(this);
    onTutorialStageComplete.Raise(this);
    return;
  }
  if (dialogs[0]) dialogs[0]->gameObject().SetActive(true);
  onTutorialStageStart.Raise(this);
}

void TutorialMissionStage::Next() {
  Init();
  if (dialogs.empty()) {
    engine::Debug::LogWarning("Tutorial stage {0} has no dialogs: it completes at once", gameObject().Name());
    onTutorialStageComplete.Raise(this);
    return;
  }
  if (current_ < static_cast<int>(dialogs.size()) && dialogs[current_]) dialogs[current_]->gameObject().SetActive(false);
  // With three dialogs the index goes 0, 1, 2; a further Next leaves it at 2 and raises the
  // completion.
  if (current_ + 1 < static_cast<int>(dialogs.size())) {
    ++current_;
    if (dialogs[current_]) dialogs[current_]->gameObject().SetActive(true);
    onCurrentDialogChanged.Raise(this, current_);
  } else {
    onTutorialStageComplete.Raise(this);
  }
}
