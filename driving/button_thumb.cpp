#include "driving/button_thumb.h"

void ButtonThumb::OnInteract() {
  InteractiveThumb::OnInteract();
  onClick.Invoke();
}

void ButtonThumb::SetAlpha(float) {}
void ButtonThumb::OnEnable() { InteractiveThumb::OnEnable(); }
void ButtonThumb::OnDisable() { InteractiveThumb::OnDisable(); }
void ButtonThumb::OnThumbCreated(engine::RectTransform&) {}
void ButtonThumb::OnThumbDestroyed() { button.Reset(); }
void ButtonThumb::RefreshThumb() {}
void ButtonThumb::OnAttachedInteraction(bool) {}

void ButtonThumb::Describe(engine::Fields& f) {
  DependedInteractiveThumb::Describe(f);
  f("buttonSprite", buttonSprite);
  f("useCustomColor", useCustomColor);
  f("customColor", customColor);
  f("onClick", onClick);
}
