/*
 * Keeps a number within a range and moves it by setters or drags. Changes go through Set, which
 * clamps, stores and, if asked, notifies; OnDrag works on the normalised value, so one drag fits
 * whatever range is set.
 */
#include "engine/widgets/slider.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void Slider::Describe(Fields& f) {
  Selectable::Describe(f);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("wholeNumbers", wholeNumbers);
  f("direction", direction);
  f("fillRect", fillRect);
  f("handleRect", handleRect);
  f("value", value_);
  f("onValueChanged", onValueChanged);
}

float Slider::ClampValue(float v) const {
  // The bounds are sorted first, so minValue 10 with maxValue 0 still clamps to 0..10.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

// Clamped again on reading, as the public range fields may have changed since the value was
// stored.
float Slider::Value() const { return ClampValue(value_); }

void Slider::Set(float value, bool notify) {
  float v = ClampValue(value);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
  if (minValue == maxValue) return 0;
  return Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  auto* rt = GetComponent<RectTransform>();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float length = rt ? (vertical ? rt->sizeDelta.y : rt->sizeDelta.x) : 0;
  if (length <= 0) return;
  // On a slider 200 long with a range of 0..10, a drag of 50 gives 0.25, which is 2.5 in value.
  float d = (vertical ? data.delta.y : data.delta.x) / length;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) d = -d;
  SetNormalizedValue(NormalizedValue() + d);
}

}  // namespace engine
