#pragma once
// Moves its rectangle toward a target anchored position at `speed` canvas units per second and
// switches itself off on arrival.
#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/rect_transform.h"

class MoveToPositionUI : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  float speed = 0;
  engine::Vector2 Target;

  void Describe(engine::Fields& f) override {
    f("rectTransform", rectTransform);
    f("speed", speed);
  }

  engine::Vector2 Position() const;
  /// Anchored x to 0 at once, y kept.
  void ResetXPosition();

  void Awake() override {
    if (!rectTransform) rectTransform.Reset(GetComponent<engine::RectTransform>());
  }
  void Update() override;
};
