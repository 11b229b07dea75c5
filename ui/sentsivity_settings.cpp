/*
 * Keeps one stored slider value and derives two sensitivities from it by interpolation. A slider
 * move goes through SetValue, which writes the store before calling Apply, because Apply reads the
 * value back through Value(). The receivers are shared by the whole process, while the slider
 * belongs to one component.
 */
#include "ui/sentsivity_settings.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "ui/settings_slider.h"

namespace {
// Installed once at start-up by the folders above, like the other process-wide hooks.
SentsivitySettings::ControlsSensitivityReceiver& ControlsReceiver() {
  // Being local to the function, the receiver is built on the first call, so installing it does
  // not depend on the order in which files are initialised.
  static SentsivitySettings::ControlsSensitivityReceiver receiver;
  return receiver;
}
SentsivitySettings::AimSensitivityReceiver& AimReceiver() {
  static SentsivitySettings::AimSensitivityReceiver receiver;
  return receiver;
}
}  // namespace

float SentsivitySettings::Value() {
  const float value = engine::KeyValueStore::Instance().GetFloat(KEY, DEFAULT_VALUE);
  // A stored NaN or infinity becomes 0.5, which gives an aim of 0.8 and controls of 1.0.
  return std::isfinite(value) ? value : DEFAULT_VALUE;
}

void SentsivitySettings::SetValue(float value) {
  engine::KeyValueStore::Instance().SetFloat(KEY, value);
  Apply();
}

float SentsivitySettings::FPSSensivity() { return engine::Mathf::Lerp(FPS_SENS_MIN, FPS_SENS_MAX, Value()); }

float SentsivitySettings::ControlsSensivity() { return engine::Mathf::Lerp(CAR_SENS_MIN, CAR_SENS_MAX, Value()); }

void SentsivitySettings::Apply() {
  // Calling an empty std::function throws, so an uninstalled receiver is skipped.
  if (ControlsReceiver()) ControlsReceiver()(ControlsSensivity());
  if (AimReceiver()) AimReceiver()(FPSSensivity());
}

void SentsivitySettings::SetControlsSensitivityReceiver(ControlsSensitivityReceiver receiver) {
  ControlsReceiver() = std::move(receiver);
}

void SentsivitySettings::SetAimSensitivityReceiver(AimSensitivityReceiver receiver) {
  AimReceiver() = std::move(receiver);
}

void SentsivitySettings::Describe(engine::Fields& f) { f("slider", slider); }

void SentsivitySettings::AwakeInitialize() {
  if (!slider) return;
  settings_slider::Show(*slider, 1, 100, Value());
  // The event's argument is on the 1..100 scale and is ignored; position 34 stores 33 / 99, about
  // 0.333.
  slider->onValueChanged.AddListener([this](float) { SetValue(slider->NormalizedValue()); });
}

void SentsivitySettings::OnEnableInitialize() {
  if (slider) settings_slider::Show(*slider, 1, 100, Value());
}
