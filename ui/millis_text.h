#pragma once
// The race clock: "m:ss" on one label and ".mmm" on another.
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

class MillisText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> millis;

  void Describe(engine::Fields& f) override {
    f("text", text);
    f("millis", millis);
  }

  /// Shows a time in seconds; a negative time shows dashes.
  void SetTime(float seconds);
  void SetColor(const engine::Color& color);
  /// The last time shown, in whole milliseconds (-1 after a negative time).
  long long TimeSpanMilliseconds() const { return timeSpan; }

 private:
  long long timeSpan = 0;
};
