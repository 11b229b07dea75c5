/*
 * Connects a button to the object its thumb is attached to. Presses run through OnInteract to the
 * base class and then to onClick, while the object's state events come back to lock or free the
 * button.
 */
#include "driving/button_thumb.h"

void ButtonThumb::OnEnable() {
  DependedInteractiveThumb::OnEnable();
  if (attachedObject) {
    // Remembered separately so that OnDisable unsubscribes from this same object even if
    // attachedObject has changed by then.
    listened_ = attachedObject;
    listened_->onInteractionStateChanged.Subscribe(this, &ButtonThumb::OnAttachedInteraction);
  }
}

void ButtonThumb::OnDisable() {
  if (listened_) listened_->onInteractionStateChanged.Unsubscribe(this, &ButtonThumb::OnAttachedInteraction);
  listened_.Reset();
  DependedInteractiveThumb::OnDisable();
}

void ButtonThumb::OnAttachedInteraction(bool started) {
  // No second press while the object moves.
  if (button && button->button) button->button->SetInteractable(!started);
}

void ButtonThumb::OnThumbCreated(engine::RectTransform& element) {
  // The button's callback holds a reference that turns empty with the thumb, so a late press does
  // nothing.
  engine::Ref<InteractiveThumb> self(this);
  button = InteractiveThumbButton::Wire(element, [self] {
    if (self) self->OnInteract();
  });
  if (!button) WarnMissingOnce("InteractiveThumbButton on its element");
}

void ButtonThumb::RefreshThumb() {
  if (button) originButtonAlpha = button->ApplyLooks(buttonSprite, useCustomColor, customColor);
}

void ButtonThumb::OnThumbDestroyed() { button.Reset(); }

void ButtonThumb::OnInteract() {
  DependedInteractiveThumb::OnInteract();
  onClick.Invoke();
}

void ButtonThumb::SetAlpha(float alpha) {
  // Scales from the alpha stored by RefreshThumb, so repeated fades do not build on each other.
  if (button) button->SetAlpha(originButtonAlpha, alpha);
}

void ButtonThumb::Describe(engine::Fields& f) {
  DependedInteractiveThumb::Describe(f);
  f("buttonSprite", buttonSprite);
  f("useCustomColor", useCustomColor);
  f("customColor", customColor);
  f("onClick", onClick);
}
