#pragma once
// Tints its label by a gradient that follows the toggle above it on and off.
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/toggle_fade.h"

class ToggleText : public engine::Behaviour {
 public:
  float fadeSpeed = 10;
  engine::Gradient gradient;

  void Describe(engine::Fields& f) override {
    f("fadeSpeed", fadeSpeed);
    f("gradient", gradient);
  }

  void Awake() override {
    text = GetComponent<engine::Text>();
    toggle = GetComponentInParent<engine::Toggle>();
  }
  void Update() override {
    dot = StepToggleDot(dot, toggle, fadeSpeed);
    if (text) text->color = gradient.Evaluate(dot);
  }
  float Dot() const { return dot; }

 private:
  engine::Text* text = nullptr;
  engine::Toggle* toggle = nullptr;
  float dot = 0;
};
