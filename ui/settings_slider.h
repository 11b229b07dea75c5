#pragma once
// The slider set-up the stored 0..1 settings share: a whole-number range whose normalised
// position is the stored value, set before anyone listens so that showing it stores nothing.
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/widgets/slider.h"

namespace settings_slider {

/// Sets the slider's range and puts it at the stored value without telling its listeners.
inline void Show(engine::Slider& slider, float minValue, float maxValue, float stored) {
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  slider.wholeNumbers = true;
  slider.SetValueWithoutNotify(engine::Mathf::Lerp(minValue, maxValue, std::isfinite(stored) ? stored : 0.0f));
}

/// A stored volume (0..1) as a mixer level: 20 log10 of the volume mapped onto 0.0001..1, so 0
/// gives -80 dB and 1 gives 0 dB.
inline float Decibels(float volume) {
  return 20.0f * std::log10(engine::Mathf::Lerp(0.0001f, 1.0f, std::isfinite(volume) ? volume : 0.0f));
}

}  // namespace settings_slider
