/*
 * Ties a button's visibility to the open state of another part, hiding it while that part moves.
 */
#include "driving/car_part_thumb.h"

#include "driving/interactive_car_part.h"

void CarPartThumb::SetDependentVisibility() {
  auto* part = dynamic_cast<InteractiveCarPart*>(dependedObject.Get());
  // With visibleOnOpenDepended false, a closed part gives false == false, so the button shows.
  if (part) SetVisible(part->IsOpened() == visibleOnOpenDepended);
}

// The rule runs after the base call so that it has the last word.
void CarPartThumb::Show() {
  ButtonThumb::Show();
  SetDependentVisibility();
}

void CarPartThumb::OnThumbCreated(engine::RectTransform& element) {
  ButtonThumb::OnThumbCreated(element);
  SetDependentVisibility();
}

void CarPartThumb::OnEnable() {
  ButtonThumb::OnEnable();
  if (dependedObject) {
    // Kept separately so OnDisable unsubscribes from this same object even if dependedObject has
    // been reassigned since.
    listenedDepended_ = dependedObject;
    listenedDepended_->onInteractionStateChanged.Subscribe(this, &CarPartThumb::OnDependedInteraction);
  }
}

void CarPartThumb::OnDisable() {
  if (listenedDepended_)
    listenedDepended_->onInteractionStateChanged.Unsubscribe(this, &CarPartThumb::OnDependedInteraction);
  listenedDepended_.Reset();
  ButtonThumb::OnDisable();
}

void CarPartThumb::OnDependedInteraction(bool started) {
  // Hidden while the part moves; the rule decides again once it has settled.
  if (started)
    SetVisible(false);
  else
    SetDependentVisibility();
}

void CarPartThumb::Describe(engine::Fields& f) {
  ButtonThumb::Describe(f);
  f("visibleOnOpenDepended", visibleOnOpenDepended);
}
