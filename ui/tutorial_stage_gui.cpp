/*
 * Puts a stage's popup and optional highlight on screen and makes marked buttons complete the
 * stage. Activating runs the base stage, fills the overlay, then finds the buttons under one root
 * and keeps each with its listener token. Completing uses those tokens to detach, tidies the
 * overlay and popup, and hands over to the base class.
 */
#include "ui/tutorial_stage_gui.h"

#include <algorithm>

#include "core/gui_group.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/tutorial_behaviour.h"
#include "ui/tutorial_button.h"
#include "ui/tutorial_canvas.h"

void TutorialStageGUI::Describe(engine::Fields& f) {
  TutorialStage::Describe(f);
  f("highlightUI", highlightUI);
  f("popupUI", popupUI);
  f("hideCanvasOnComplete", hideCanvasOnComplete);
  f("completeButtonInPopup", completeButtonInPopup);
  f("disablePopupButtons", disablePopupButtons);
}

void TutorialStageGUI::Activate() {
  TutorialStage::Activate();
  TutorialCanvas* canvas = tutorial ? tutorial->canvas() : nullptr;
  if (canvas) {
    if (highlightUI) {
      highlightUI->gameObject().SetActive(true);
      canvas->ShowTutorialUI(highlightUI.Get());
    } else {
      canvas->ShowTutorialUI(std::vector<engine::GameObject*>{});
    }
  }
  if (popupUI) popupUI->gameObject().SetActive(true);
  engine::GameObject* root = nullptr;
  // With this flag set and no popup, the root stays null and no button gets a listener; the
  // overlay is not tried instead.
  if (completeButtonInPopup)
    root = popupUI ? &popupUI->gameObject() : nullptr;
  else if (canvas && canvas->overlay)
    root = &canvas->overlay->gameObject();
  // A second activation without a completion in between would otherwise lose the tokens of
  // listeners still attached.
  DropButtonListeners();
  if (root) {
    for (TutorialButton* marked : root->GetComponentsInChildren<TutorialButton>(true)) {
      engine::Button* button = marked->button();
      if (!button) continue;
      // Several marks may resolve to one button, which must still get a single listener.
      const bool listening = std::any_of(listeners_.begin(), listeners_.end(),
                                         [button](const auto& l) { return l.first.Get() == button; });
      if (!listening) listeners_.emplace_back(button, button->onClick.AddListener([this] { Complete(); }));
    }
  }
  if (disablePopupButtons && canvas && canvas->overlay) {
    for (engine::Button* button : canvas->overlay->gameObject().GetComponentsInChildren<engine::Button>(true))
      button->SetInteractable(false);
  }
}

void TutorialStageGUI::Complete() {
  if (!IsActive()) return;  // a done stage's buttons complete nothing
  DropButtonListeners();
  if (TutorialCanvas* canvas = tutorial ? tutorial->canvas() : nullptr) {
    if (hideCanvasOnComplete)
      canvas->HideTutorialUI();
    else
      canvas->ClearCanvas();
  }
  if (popupUI) popupUI->gameObject().SetActive(false);
  // Goes last because the base call may start the next stage, whose overlay and popup the cleanup
  // above would otherwise wipe.
  TutorialStage::Complete();
}

void TutorialStageGUI::DropButtonListeners() {
  // A reference that has gone empty is skipped, but its entry is dropped with the rest.
  for (auto& [button, token] : listeners_)
    if (button) button->onClick.RemoveListener(token);
  listeners_.clear();
}
