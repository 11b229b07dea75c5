/*
 * Eases a button's scale and alpha from their current values toward a goal that isPressed selects
 * anew each late frame. Awake records the unpressed goals.
 */
#include "driving/button_press_animation.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

void ButtonPressAnimation::Describe(engine::Fields& f) {
  f("button", button);
  f("group", group);
  f("pressedScale", pressedScale);
  f("pressedAlpha", pressedAlpha);
}

void ButtonPressAnimation::Awake() {
  if (button) originScale = button->LocalScale();
  if (group) originAlpha = group->alpha;
}

void ButtonPressAnimation::LateUpdate() {
  // The share of the remaining way covered this frame: 0.2 at 0.02 seconds, so the motion slows
  // near its goal.
  const float step = engine::Time::deltaTime() * FADE_SPEED;
  if (button)
    button->SetLocalScale(engine::Vector3::Lerp(button->LocalScale(), isPressed ? pressedScale : originScale,
                                                engine::Mathf::Clamp01(step)));
  if (group) group->alpha = engine::Mathf::Lerp(group->alpha, isPressed ? pressedAlpha : originAlpha, step);
}
