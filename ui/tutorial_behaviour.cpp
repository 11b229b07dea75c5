/*
 * Runs the child stages in order: StartTutorial activates stage 0, and each stage's onComplete
 * leads to OnStageComplete, which starts the next one or completes the tutorial. Awake has to
 * collect the stages first, since currentStageIndex points into that list. The viewed flag in
 * GameData decides whether the tutorial starts by itself, but a direct StartTutorial does not
 * check it.
 */
#include "ui/tutorial_behaviour.h"

#include "core/game_data.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "ui/tutorial_canvas.h"
#include "ui/tutorial_stage.h"

void TutorialBehaviour::Describe(engine::Fields& f) {
  f("events", events);
  f("prefsTag", prefsTag);
  f("logStates", logStates);
  f("runOnStart", runOnStart);
  f("showAlways", showAlways);
  f("depended", depended);
  f("dependedTutorialId", dependedTutorialId);
  f("hyerarhycal", hyerarhycal);
  f("previous", previous);
}

void TutorialBehaviour::Handlers(engine::HandlerTable& h) {
  h("StartTutorial", &TutorialBehaviour::StartTutorial);
  h("CompleteTutorial", &TutorialBehaviour::CompleteTutorial);
  h("SetCurrentStage", &TutorialBehaviour::SetCurrentStage);
}

bool TutorialBehaviour::IsTutorialViewed(const std::string& id) { return GameData::GetInt(id, 0) == 1; }

bool TutorialBehaviour::IsViewed() const { return IsTutorialViewed(prefsTag); }

void TutorialBehaviour::SetViewed(bool viewed) { GameData::SetInt(prefsTag, viewed ? 1 : 0); }

TutorialStage* TutorialBehaviour::Current() const {
  if (currentStageIndex < 0 || currentStageIndex >= StagesCount()) return nullptr;
  return tutorialStages[static_cast<std::size_t>(currentStageIndex)].Get();
}

bool TutorialBehaviour::NeedToStart() const {
  if (IsViewed()) return false;
  // An unset previous blocks the start too. With both hyerarhycal and depended set, both tutorials
  // have to be viewed.
  if (hyerarhycal && (!previous || !previous->IsViewed())) return false;
  if (depended) return IsTutorialViewed(dependedTutorialId);
  return true;
}

void TutorialBehaviour::Awake() {
  canvas_.Reset(engine::FindObjectOfType<TutorialCanvas>(true));
  tutorialStages.clear();
  // Inactive stages are left out, so they do not count in StagesCount.
  for (TutorialStage* stage : GetComponentsInChildren<TutorialStage>(false)) tutorialStages.emplace_back(stage);
  events.init.Invoke();
}

void TutorialBehaviour::Start() {
  if (runOnStart && NeedToStart()) StartTutorial();
}

void TutorialBehaviour::StartTutorial() {
  isActive_ = true;
  events.activate.Invoke();
  // CompleteTutorial is virtual: here a tutorial without stages is viewed at once, while
  // TutorialController overrides it with nothing and goes on to its own stages.
  if (tutorialStages.empty())
    CompleteTutorial();
  else
    SetCurrentStage(0);
}

void TutorialBehaviour::SetCurrentStage(int index) {
  currentStageIndex = index;
  TutorialStage* stage = Current();
  if (!stage) return;
  // Both callbacks are set before Activate, so a stage that completes during activation is still
  // heard.
  stage->onActivate = [] {};
  stage->onComplete = [this, stage] { OnStageComplete(*stage); };
  stage->Activate();
}

void TutorialBehaviour::OnStageComplete(TutorialStage& stage) {
  stage.onActivate = nullptr;
  stage.onComplete = nullptr;
  // With three stages, index 1 moves on to 2; at index 2 the test 3 < 3 fails and the tutorial
  // completes.
  if (currentStageIndex + 1 < StagesCount())
    SetCurrentStage(currentStageIndex + 1);
  else
    CompleteTutorial();
}

void TutorialBehaviour::CompleteTutorial() {
  // State is settled before the event, so listeners of complete already see IsActive false and
  // IsViewed true.
  isActive_ = false;
  SetViewed(true);
  events.complete.Invoke();
}
