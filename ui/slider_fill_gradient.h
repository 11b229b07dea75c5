/*
 * Looks up its image and slider on enabling, then recolours the image in every LateUpdate. If
 * either is absent it does nothing.
 */
#pragma once
// Colours its image by a gradient over the share of the slider above it.
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"

class SliderFillGradient : public engine::Behaviour {
 public:
  engine::Gradient gradient;

  void Describe(engine::Fields& f) override { f("gradient", gradient); }

  void OnEnable() override {
    image = GetComponent<engine::Image>();
    slider = GetComponentInParent<engine::Slider>();
  }
  void LateUpdate() override {
    if (!slider || !image) return;
    // The share is value over maximum and ignores the minimum: a 1..100 slider at 1 gives 0.01,
    // not 0. A zero maximum gives 0.
    float max = slider->maxValue;
    image->color = gradient.Evaluate(max != 0 ? slider->Value() / max : 0.0f);
  }

 private:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Slider> slider;
};
