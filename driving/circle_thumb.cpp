/*
 * Copies the thumb's designer values into the circle button found on its element, and passes the
 * circle's click back to the thumb. The circle is looked up when the element is created and
 * dropped when it is destroyed, so the methods used in between test it first.
 */
#include "driving/circle_thumb.h"

#include "engine/object/game_object.h"

void CircleThumb::OnThumbCreated(engine::RectTransform& element) {
  interactiveCircle = element.GetComponentInChildren<InteractiveThumbCircleButton>(true);
  if (!interactiveCircle) {
    WarnMissingOnce("InteractiveThumbCircleButton on its element");
    return;
  }
  // The callback holds a Ref instead of a bare this, so a click that arrives after the thumb is
  // gone does nothing.
  engine::Ref<InteractiveThumb> self(this);
  interactiveCircle->onClick = [self] {
    if (self) self->OnInteract();
  };
}

void CircleThumb::OnThumbDestroyed() { interactiveCircle.Reset(); }

void CircleThumb::RefreshThumb() {
  if (!interactiveCircle) return;
  if (engine::Image* image = interactiveCircle->image.Get()) {
    image->sprite = sprite;
    originButtonAlpha = image->color.a;
  }
  interactiveCircle->idleColor = idleColor;
  interactiveCircle->pressedColor = pressedColor;
  interactiveCircle->pressedScale = pressedScale;
  interactiveCircle->timeToClick = timeToClick;
  interactiveCircle->idleScale = scale;
}

void CircleThumb::OnInteract() {
  DependedInteractiveThumb::OnInteract();
  onClick.Invoke();
}

void CircleThumb::SetAlpha(float alpha) {
  // Scales the recorded alpha, not the current one, so repeated calls don't compound: 0.8 at alpha
  // 0.5 gives 0.4 every time.
  if (interactiveCircle && interactiveCircle->image) interactiveCircle->image->color.a = originButtonAlpha * alpha;
}

void CircleThumb::Describe(engine::Fields& f) {
  DependedInteractiveThumb::Describe(f);
  f("timeToClick", timeToClick);
  f("pressedScale", pressedScale);
  f("sprite", sprite);
  f("idleColor", idleColor);
  f("pressedColor", pressedColor);
  f("onClick", onClick);
}
