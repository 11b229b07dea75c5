/*
 * Puts copies of interface elements under the overlay and takes them away again. Showing adds to
 * the copies already there, so a caller that wants only the new ones calls ClearCanvas first.
 * Clearing works through overlayTransform, which each show takes from overlay.
 */
#include "ui/tutorial_canvas.h"

#include "core/gui_group.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/widgets/rect_transform.h"

void TutorialCanvas::Describe(engine::Fields& f) {
  f("overlay", overlay);
  f("overlayTransform", overlayTransform);
}

void TutorialCanvas::Handlers(engine::HandlerTable& h) {
  h("HideTutorialUI", &TutorialCanvas::HideTutorialUI);
  h("ClearCanvas", &TutorialCanvas::ClearCanvas);
}

void TutorialCanvas::ShowTutorialUI(const std::vector<engine::GameObject*>& elements) {
  if (!overlay) return;
  overlayTransform.Reset(&overlay->transform());
  for (engine::GameObject* element : elements) {
    // Null entries are skipped, yet the overlay is shown below even when nothing was copied.
    if (!element) continue;
    engine::Instantiate(*element, element->transform().Position(), element->transform().Rotation(),
                        overlayTransform.Get());
  }
  if (!overlay->IsShown()) overlay->Show();
}

void TutorialCanvas::ShowTutorialUI(engine::RectTransform* element) {
  // A null element becomes a list with one null entry, so the overlay is shown without a new copy.
  ShowTutorialUI(std::vector<engine::GameObject*>{element ? &element->gameObject() : nullptr});
}

void TutorialCanvas::ClearCanvas() {
  if (!overlayTransform) return;
  std::vector<engine::GameObject*> copies;
  // Gathered first, because detaching a copy in the next loop changes the child list. Every child
  // is taken, so nothing permanent can sit directly under the overlay.
  for (int i = 0; i < overlayTransform->ChildCount(); ++i) copies.push_back(&overlayTransform->GetChild(i)->gameObject());
  for (engine::GameObject* copy : copies) {
    // Off the overlay now; the object itself goes at the end of the frame.
    copy->SetActive(false);
    copy->transform().SetParent(nullptr);
    engine::Destroy(copy);
  }
}

void TutorialCanvas::HideTutorialUI() {
  ClearCanvas();
  if (overlay) overlay->Hide();
}
