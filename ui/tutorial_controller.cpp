/*
 * Steps through the stages records: a press on a copied button calls CompleteStage, which closes
 * the current stage, advances currentStage and opens the next or finishes. The listeners_ list
 * holds the buttons of the open stage with the tokens needed to unsubscribe, and tookBackKey_
 * tells whether the back key still has to be returned. The base class supplies the viewed flag,
 * the events and the canvas.
 */
#include "ui/tutorial_controller.h"

#include <algorithm>

#include "core/back_button.h"
#include "core/gui_group.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/tutorial_button.h"
#include "ui/tutorial_canvas.h"

void TutorialController::Stage::Describe(engine::Fields& f) {
  f("nextStageButton", nextStageButton);
  f("stageUI", stageUI);
}

void TutorialController::Describe(engine::Fields& f) {
  TutorialBehaviour::Describe(f);
  f("stages", stages);
}

void TutorialController::Handlers(engine::HandlerTable& h) {
  TutorialBehaviour::Handlers(h);
  h("CompleteStage", &TutorialController::CompleteStage);
}

void TutorialController::StartTutorial() {
  // Off before the first stage shows, so a controller without stages gives it straight back.
  BackButton::IsActive = false;
  tookBackKey_ = true;
  // Fires activate. With no child stages the base also calls CompleteTutorial, which is empty
  // here, so the flag is not stored yet.
  TutorialBehaviour::StartTutorial();
  currentStage = 0;
  ShowCurrentStageOrCompleteTutorial();
}

void TutorialController::ShowCurrentStageOrCompleteTutorial() {
  if (currentStage < static_cast<int>(stages.size())) {
    SetStageActive(stages[static_cast<std::size_t>(currentStage)], true);
    return;
  }
  // The qualified call bypasses the empty override and reaches the version that stores the flag
  // and fires complete.
  TutorialBehaviour::CompleteTutorial();
  if (TutorialCanvas* overlay = canvas()) overlay->HideTutorialUI();
  GiveBackKeyBack();
}

void TutorialController::SetStageActive(Stage& stage, bool active) {
  if (active) {
    TutorialCanvas* overlay = canvas();
    // Copies of the previous stage have to go before the button search below, or they would be
    // given listeners too.
    if (overlay) overlay->ClearCanvas();
    DropButtonListeners();
    if (overlay && stage.nextStageButton) {
      // Comes before the search, since the buttons to listen to are those of the copy made here,
      // not of the original element.
      overlay->ShowTutorialUI(stage.nextStageButton.Get());
      if (overlay->overlay) {
        std::vector<engine::Button*> buttons = overlay->overlay->gameObject().GetComponentsInChildren<engine::Button>(false);
        // A button with a TutorialButton is found by both searches, so it can be in the list
        // twice.
        for (TutorialButton* marked : overlay->overlay->gameObject().GetComponentsInChildren<TutorialButton>(false))
          if (engine::Button* b = marked->button()) buttons.push_back(b);
        for (engine::Button* button : buttons) {
          // One listener per button, even when it also carries a TutorialButton.
          const bool listening = std::any_of(listeners_.begin(), listeners_.end(),
                                             [button](const auto& l) { return l.first.Get() == button; });
          if (!listening) listeners_.emplace_back(button, button->onClick.AddListener([this] { CompleteStage(); }));
        }
      }
    } else if (overlay) {
      // Without a next element the overlay is shown with no copies, and the stage advances only
      // when CompleteStage is called some other way, such as through its handler.
      overlay->ShowTutorialUI(std::vector<engine::GameObject*>{});
    }
  } else {
    DropButtonListeners();
  }
  if (stage.stageUI) stage.stageUI->gameObject().SetActive(active);
}

void TutorialController::CompleteStage() {
  // Calls after the end are ignored: with two stages currentStage stops at 2, so the tutorial is
  // not completed again.
  if (currentStage >= static_cast<int>(stages.size())) return;
  SetStageActive(stages[static_cast<std::size_t>(currentStage)], false);
  ++currentStage;
  ShowCurrentStageOrCompleteTutorial();
}

void TutorialController::DropButtonListeners() {
  // A button that no longer exists is skipped, and its token is dropped with the rest.
  for (auto& [button, token] : listeners_)
    if (button) button->onClick.RemoveListener(token);
  listeners_.clear();
}

void TutorialController::GiveBackKeyBack() {
  // Acts once per StartTutorial, so an OnDisable after a normal finish does not turn on a back key
  // that other code has switched off since.
  if (!tookBackKey_) return;
  tookBackKey_ = false;
  BackButton::IsActive = true;
}

void TutorialController::OnDisable() {
  // Switched off mid-run (a scene switch): never leave the back key dead.
  DropButtonListeners();
  GiveBackKeyBack();
}
