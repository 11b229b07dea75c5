/*
 * Turns pointer events into a pressed flag, from which Update drives the hold timer, the click,
 * the fill and the easing.
 */
#include "driving/interactive_thumb_circle_button.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

void InteractiveThumbCircleButton::OnPointerDown(engine::PointerEventData&) { isPressed_ = true; }

void InteractiveThumbCircleButton::OnPointerUp(engine::PointerEventData&) { isPressed_ = false; }

// Sliding off the widget ends the hold just as lifting the finger does.
void InteractiveThumbCircleButton::OnPointerExit(engine::PointerEventData&) { isPressed_ = false; }

void InteractiveThumbCircleButton::Update() {
  const float dt = engine::Time::deltaTime();
  if (timeToClick > 0) {
    // Tested before the timer grows. With timeToClick 1 and frames of 0.25 s, four pressed frames
    // bring the timer to 1 and the fifth fires.
    if (timer_ >= timeToClick && onClick) onClick();
    if (isPressed_) {
      if (fillImage) fillImage->SetFillAmount(timer_ / timeToClick);
      timer_ += dt;
    } else {
      if (fillImage) fillImage->SetFillAmount(0);
      timer_ = 0;
    }
  } else {
    // No hold time: a click on each pressed frame, none after release.
    if (isPressed_ && onClick) onClick();
    if (fillImage) fillImage->SetFillAmount(isPressed_ ? 1.0f : 0.0f);
    timer_ = 0;
  }
  if (image) image->color = engine::Color::Lerp(image->color, isPressed_ ? pressedColor : idleColor, dt * fadeSpeed);
  const float s = isPressed_ ? pressedScale : idleScale;
  // Covers a share of the remaining gap each frame: at speed 5 and 0.02 s that is a tenth, so 1
  // goes to 1.02, then 1.038, on the way to 1.2. The clamp stops a long frame from overshooting.
  transform().SetLocalScale(
      engine::Vector3::Lerp(transform().LocalScale(), {s, s, s}, engine::Mathf::Clamp01(dt * fadeSpeed)));
}

void InteractiveThumbCircleButton::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("image", image);
  f("fillImage", fillImage);
  f("timeToClick", timeToClick);
  f("fadeSpeed", fadeSpeed);
  f("idleScale", idleScale);
  f("pressedScale", pressedScale);
  f("idleColor", idleColor);
  f("pressedColor", pressedColor);
}
