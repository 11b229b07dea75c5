/*
 * Each frame steps dot by the toggle's state, then scales all axes alike: dot 0.5 between 1 and
 * 1.1 gives 1.05.
 */
#include "ui/toggle_scaler.h"

#include "engine/object/transform.h"
#include "ui/toggle_fade.h"

void ToggleScaler::LateUpdate() {
  dot = StepToggleDot(dot, toggle, fadeSpeed);
  float s = engine::Mathf::Lerp(defaultScale, selectedScale, dot);
  transform().SetLocalScale(engine::Vector3(s, s, s));
}
