#pragma once
// A parked car of a parking course that drives off once when a car comes close: it speeds up to
// the middle of its way and slows down to a stop on its target.
#include "engine/math/animation_curve.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class MovingParkingCarController final : public engine::Behaviour {
 public:
  /// Layers of colliders that set the car moving.
  engine::LayerMask carLayer;
  engine::Ref<engine::Transform> movingCar;
  engine::Ref<engine::Transform> targetPoint;
  /// Metres moved per frame by the fraction of the way already covered.
  engine::AnimationCurve carSpeedByPassedDistance{{{0, 0.01f, 0, 0}, {0.5f, 0.03f, 0, 0}, {1, 0.005f, 0, 0}}};
  /// Set once the car has started; it never starts again.
  bool isCarMoving = false;

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Moves the car to the target, then stays until the component goes.
  engine::Routine MoveCarCoroutine();
};
