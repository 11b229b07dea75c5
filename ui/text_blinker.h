#pragma once
// A label that pulses between two colours and two sizes.
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

class TextBlinker : public engine::Behaviour {
 public:
  engine::Color from = engine::Color::white;
  engine::Color to = engine::Color::white;
  engine::Ref<engine::Text> text;
  float speed = 1;
  /// Scale at the two ends of the pulse.
  engine::Vector2 size{1, 1};

  void Describe(engine::Fields& f) override {
    f("from", from);
    f("to", to);
    f("text", text);
    f("speed", speed);
    f("size", size);
  }

  void SetColor(const engine::Color& color) { to = color; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Apply();
  float timer = 0;
  bool forward = true;
};
