/*
 * Awake takes the label from the same object, and OnEnable starts the routine that writes to it.
 */
#pragma once
// A growing row of dots ("", ".", "..", "...") on its label while enabled.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/text.h"

class DotAnimationText : public engine::Behaviour {
 public:
  // Longest row shown; 0 or less keeps the label empty.
  int dots = 3;
  // Seconds between steps.
  float updateTime = 1;

  void Describe(engine::Fields& f) override {
    f("dots", dots);
    f("updateTime", updateTime);
  }

  void Awake() override { text = GetComponent<engine::Text>(); }
  void OnEnable() override;

 private:
  engine::Routine Animate();
  engine::Ref<engine::Text> text;
};
