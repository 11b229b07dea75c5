#pragma once
// Tints its image by a gradient that follows the toggle above it on and off.
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "ui/toggle_fade.h"

class ToggleImage : public engine::Behaviour {
 public:
  float fadeSpeed = 10;
  engine::Gradient gradient;

  void Describe(engine::Fields& f) override {
    f("fadeSpeed", fadeSpeed);
    f("gradient", gradient);
  }

  void Awake() override {
    image = GetComponent<engine::Image>();
    toggle = GetComponentInParent<engine::Toggle>();
  }
  void Update() override {
    dot = StepToggleDot(dot, toggle, fadeSpeed);
    if (image) image->color = gradient.Evaluate(dot);
  }
  float Dot() const { return dot; }

 private:
  engine::Image* image = nullptr;
  engine::Toggle* toggle = nullptr;
  float dot = 0;
};
