#pragma once
// Tints a graphic of its object (an image or a label) by a gradient that follows the toggle above
// it on and off.
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/toggle.h"
#include "ui/toggle_fade.h"

template <class Graphic>
class ToggleTint : public engine::Behaviour {
 public:
  float fadeSpeed = 10;
  engine::Gradient gradient;

  void Describe(engine::Fields& f) override {
    f("fadeSpeed", fadeSpeed);
    f("gradient", gradient);
  }

  void Awake() override {
    graphic = GetComponent<Graphic>();
    toggle = GetComponentInParent<engine::Toggle>();
  }
  void Update() override {
    dot = StepToggleDot(dot, toggle, fadeSpeed);
    if (graphic) graphic->color = gradient.Evaluate(dot);
  }
  float Dot() const { return dot; }

 private:
  engine::Ref<Graphic> graphic;
  engine::Ref<engine::Toggle> toggle;
  float dot = 0;
};
