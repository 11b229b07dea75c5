#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Value of keys at time: end keys hold, Blend mixes the two keys around time, Fixed takes the
// first key at or after it. Keys may be in any order.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
  const Key* before = nullptr;  // last key at or before time
  const Key* after = nullptr;   // first key at or after time
  for (const Key& k : keys) {
    if (k.time <= time && (!before || k.time >= before->time)) before = &k;
    if (k.time >= time && (!after || k.time < after->time)) after = &k;
  }
  if (!after) return get(*before);
  if (!before || mode == GradientMode::Fixed) return get(*after);
  if (after->time <= before->time) return get(*before);
  const float t = (time - before->time) / (after->time - before->time);
  return mix(get(*before), get(*after), t);
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  time = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
  Color rgb = Color::white;
  if (!colorKeys.empty()) {
    rgb = Sample<GradientColorKey, Color>(
        colorKeys, time, mode, [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
  }
  float alpha = 1.0f;
  if (!alphaKeys.empty()) {
    alpha = Sample<GradientAlphaKey, float>(
        alphaKeys, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
  }
  return Color(rgb.r, rgb.g, rgb.b, alpha);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  std::stable_sort(colors.begin(), colors.end(),
                   [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(),
                   [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

}  // namespace engine
