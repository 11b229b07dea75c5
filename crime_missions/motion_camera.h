#pragma once
// A camera of its own that flies from one place towards another at a fixed speed, looking where
// it looked when it set off; the car screen is hidden while it flies.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class MotionCamera : public engine::Behaviour {
 public:
  /// Metres per second.
  float speed = 0;
  engine::Ref<engine::Transform> to;

  void Describe(engine::Fields& f) override;
  void Update() override;
  void OnDisable() override;

  /// At `from`'s position, turned once to look at `to`, own object on, car screen off.
  void Show(engine::Transform& from, engine::Transform& to, float speed);
  /// Own object off, car screen on again.
  void Hide();
};
