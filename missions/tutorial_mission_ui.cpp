/*
 * Shows a mission's stages one after another. StartTutorial and NextStage set the index and hand
 * it to ShowStage, which hides the other stages and starts the chosen one. A completed stage is
 * only hidden by the event handler; the index stays until NextStage is called, so the caller
 * decides when to go on.
 */
#include "missions/tutorial_mission_ui.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "missions/tutorial_mission_stage.h"

void TutorialMissionUI::Awake() {
  MissionUI::Awake();
  stages.clear();
  for (TutorialMissionStage* stage : GetComponentsInChildren<TutorialMissionStage>(true)) {
    stages.emplace_back(stage);
    stage->gameObject().SetActive(false);
  }
}

void TutorialMissionUI::OnEnable() {
  MissionUI::OnEnable();
  // A negative token means not subscribed, so the handler is never added twice.
  if (completeToken_ < 0)
    completeToken_ = TutorialMissionStage::onTutorialStageComplete.Subscribe(
        [this](TutorialMissionStage* stage) { TutorialMissionStage_onTutorialStageComplete(stage); });
}

void TutorialMissionUI::OnDisable() {
  if (completeToken_ >= 0) TutorialMissionStage::onTutorialStageComplete.Unsubscribe(completeToken_);
  completeToken_ = -1;
  MissionUI::OnDisable();
}

TutorialMissionStage* TutorialMissionUI::Stage() const {
  if (currentStage_ < 0 || currentStage_ >= static_cast<int>(stages.size())) return nullptr;
  return stages[currentStage_].Get();
}

void TutorialMissionUI::TutorialMissionStage_onTutorialStageComplete(TutorialMissionStage* stage) {
  if (!stage) return;
  // The event is scene-wide: only this screen's stages are its to hide.
  for (const auto& own : stages)
    if (own.Get() == stage) {
      stage->gameObject().SetActive(false);
      return;
    }
}

void TutorialMissionUI::StartTutorial() {
  currentStage_ = 0;
  if (stages.empty()) {
    engine::Debug::LogWarning("Tutorial screen {0} has no stages: nothing to show", gameObject().Name());
    return;
  }
  ShowStage(0);
}

void TutorialMissionUI::NextStage() {
  ++currentStage_;
  ShowStage(currentStage_);
}

void TutorialMissionUI::ShowStage(int index) {
  // With two stages, index 2 gives false: the loop below then hides both and nothing is started.
  const bool exists = index >= 0 && index < static_cast<int>(stages.size()) && stages[index];
  // At most the current stage shows; past the last one, none.
  for (int i = 0; i < static_cast<int>(stages.size()); ++i)
    if (stages[i] && i != index) stages[i]->gameObject().SetActive(false);
  if (!exists) return;
  TutorialMissionStage& stage = *stages[index];
  // Activation must come before StartStage. A stage without dialogs completes inside that call and
  // the handler hides it at once; activating it afterwards would show it again.
  stage.gameObject().SetActive(true);
  stage.StartStage();
}
