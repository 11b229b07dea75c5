/*
 * Holds the scale range, the speed and the progress that LateUpdate turns into a uniform scale,
 * for a toggle looked up on the same object in Awake.
 */
#pragma once
// Grows its element while its toggle is on and shrinks it back while off.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/toggle.h"

class ToggleScaler : public engine::Behaviour {
 public:
  float defaultScale = 1;
  float selectedScale = 1.1f;
  // Share of the way covered per second: 1 takes a second, 2 half a second.
  float fadeSpeed = 1;

  void Describe(engine::Fields& f) override {
    f("defaultScale", defaultScale);
    f("selectedScale", selectedScale);
    f("fadeSpeed", fadeSpeed);
  }

  void Awake() override {
    toggle = GetComponent<engine::Toggle>();
    rect = GetComponent<engine::RectTransform>();
  }
  void LateUpdate() override;
  float Dot() const { return dot; }

 private:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::RectTransform> rect;
  // Starts at 0, so a toggle that is on from the beginning still grows from defaultScale.
  float dot = 0;
};
