#pragma once
// A label bound to the slider above it: a percentage, the value with the maximum, or the value,
// coloured by a gradient over the slider's share.
#include <string>

#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

class SliderText : public engine::Behaviour {
 public:
  enum class SliderTextType { NONE = 0, PERCENT = 1, SHOW_WITH_MAX = 2, SHOW_VALUE_ONLY = 3 };

  SliderTextType type = SliderTextType::PERCENT;
  bool integerOnly = false;
  std::string format = "{0}";
  engine::Gradient gradient;

  void Describe(engine::Fields& f) override {
    f("type", type);
    f("integerOnly", integerOnly);
    f("format", format);
    f("gradient", gradient);
  }

  void OnEnable() override;
  /// Writes the label once per frame, after the frame's work.
  void LateUpdate() override;

 private:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> text;
};
