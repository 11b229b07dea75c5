/*
 * Connects a button on the thumb's screen element to OnInteract, and holds that button only
 * between OnThumbCreated and OnThumbDestroyed.
 */
#include "driving/interactive_button_thumb.h"

void InteractiveButtonThumb::OnThumbCreated(engine::RectTransform& element) {
  // The callback holds a reference it can test, so a press that outlives the thumb does nothing.
  engine::Ref<InteractiveThumb> self(this);
  button = InteractiveThumbButton::Wire(element, [self] {
    if (self) self->OnInteract();
  });
  if (!button) {
    WarnMissingOnce("InteractiveThumbButton on its element");
    return;
  }
  originButtonAlpha = button->ApplyLooks(buttonSprite, useCustomColor, customColor);
}

void InteractiveButtonThumb::OnThumbDestroyed() { button.Reset(); }

void InteractiveButtonThumb::OnInteract() {
  InteractiveThumb::OnInteract();
  onClick.Invoke();
}

void InteractiveButtonThumb::SetAlpha(float alpha) {
  // Fades arriving while no element exists are dropped.
  if (button) button->SetAlpha(originButtonAlpha, alpha);
}

void InteractiveButtonThumb::Describe(engine::Fields& f) {
  InteractiveThumb::Describe(f);
  f("buttonSprite", buttonSprite);
  f("useCustomColor", useCustomColor);
  f("customColor", customColor);
  f("onClick", onClick);
}
