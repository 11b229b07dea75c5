#pragma once
// The share 0..1 that fading toggles move toward 1 while on and toward 0 while off.
#include "engine/math/mathf.h"
#include "engine/runtime/time.h"
#include "engine/widgets/toggle.h"

inline float StepToggleDot(float dot, const engine::Toggle* toggle, float fadeSpeed) {
  if (!toggle) return dot;
  float step = engine::Time::deltaTime() * fadeSpeed;
  return engine::Mathf::Clamp01(dot + (toggle->IsOn() ? step : -step));
}
