/*
 * Keeps the density as a stored 0..1 value and derives from it the limit handed to the city.
 * Moving the slider stores its normalized value first and applies second, because ApplySettings
 * reads the stored value back through Count.
 */
#include "ui/traffic_settings.h"

#include <cmath>

#include "core/game_data.h"
#include "engine/math/mathf.h"
#include "engine/reflect/fields.h"
#include "ui/settings_slider.h"

namespace {
// (2 - 0) / 20 = 0.1; the cast to float prevents an integer division, which would give 0.
constexpr float DEFAULT_VALUE = static_cast<float>(TrafficSettings::DEFAULT_DENCITY - TrafficSettings::MIN_DENCITY) /
                                (TrafficSettings::MAX_DENCITY - TrafficSettings::MIN_DENCITY);
}  // namespace

float TrafficSettings::TrafficDencity() { return GameData::GetFloat(KEY, DEFAULT_VALUE); }

void TrafficSettings::SetTrafficDencity(float value) { GameData::SetFloat(KEY, value); }

int TrafficSettings::Count() {
  const float d = TrafficDencity();
  // Converting NaN to int is undefined, so non-finite values, infinity included, end here.
  if (!std::isfinite(d)) return MIN_DENCITY;
  return static_cast<int>(engine::Mathf::Lerp(MIN_DENCITY, MAX_DENCITY, d));
}

void TrafficSettings::Describe(engine::Fields& f) { f("slider", slider); }

void TrafficSettings::ApplySettings() {
  if (applyToCity) applyToCity(Count(), Count());
}

void TrafficSettings::AwakeInitialize() {
  if (!slider) return;
  settings_slider::Show(*slider, 0, 100, TrafficDencity());
  // Added after the first Show, so that call cannot store or apply anything through this listener.
  slider->onValueChanged.AddListener([this](float) {
    SetTrafficDencity(slider->NormalizedValue());
    ApplySettings();
  });
}

void TrafficSettings::OnEnableInitialize() {
  if (slider) settings_slider::Show(*slider, 0, 100, TrafficDencity());
}
