/*
 * Finds the slider and label on enabling, then rewrites text and colour in every LateUpdate. The
 * type selects the text, while the colour follows the share for each type.
 */
#include "ui/slider_text.h"

#include <cmath>

#include "engine/log/format.h"

void SliderText::OnEnable() {
  slider = GetComponentInParent<engine::Slider>();
  text = GetComponent<engine::Text>();
}

void SliderText::LateUpdate() {
  if (!slider || !text) return;
  float value = slider->Value();
  float max = slider->maxValue;
  // A zero maximum would divide by zero; the share is then 0.
  float f = max != 0 ? value / max : 0.0f;
  // Truncates instead of rounding, so 99.9 percent shows as 99.
  auto cut = [this](float v) { return integerOnly ? std::trunc(v) : v; };
  switch (type) {
    case SliderTextType::PERCENT:
      text->text = engine::Format(format, cut(f * 100));
      break;
    case SliderTextType::SHOW_WITH_MAX:
      text->text = engine::Format(format, cut(value), cut(max));
      break;
    case SliderTextType::SHOW_VALUE_ONLY:
      text->text = engine::Format(format, cut(value));
      break;
    // The text stays as it was; the colour below still changes.
    case SliderTextType::NONE:
      break;
  }
  text->color = gradient.Evaluate(f);
}
