/*
 * Keeps the described settings apart from the running state, which Start resets and Update
 * recomputes each frame for the getters to report.
 */
#pragma once
// A label that drifts up or down and fades out over its life time, then removes its object.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

class FloatingMessage : public engine::Behaviour {
 public:
  enum class Direction { UP = 0, DOWN = 1 };

  Direction direction = Direction::DOWN;
  float maxOffset = 100;
  float maxLifeTime = 2;

  void Describe(engine::Fields& f) override {
    f("direction", direction);
    f("maxOffset", maxOffset);
    f("maxLifeTime", maxLifeTime);
  }

  void Start() override;
  void Update() override;

  float Alpha() const { return alpha; }
  // The distance before direction is applied: halfway through its life a DOWN message still gives
  // 25 by default, though its y is -25.
  float Offset() const { return offset; }

 private:
  engine::Routine Run();

  engine::Ref<engine::RectTransform> myRectTransform;
  engine::Ref<engine::Text> myText;
  engine::Ref<engine::CanvasGroup> cGroup;
  float alpha = 1;
  float offset = 0;
  float lifeTime = 0;
  // Update adds the whole offset to this fixed base, not to the current position, so the drift
  // does not accumulate.
  engine::Vector3 originalLocalPos;
};
