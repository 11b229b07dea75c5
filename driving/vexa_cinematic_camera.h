#pragma once
// The rig of the cinematic view: it rides with the car and slowly circles it, its pivot (where
// the car camera sits) watching the car. The car camera tells it the car and reads its view angle.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class Vexa_CinematicCamera final : public engine::Behaviour {
 public:
  /// Where the car camera sits; the rig itself when unset.
  engine::Ref<engine::Transform> pivot;
  /// Field of view the car camera takes in this view, degrees.
  float targetFOV = 30;
  /// Degrees a second the rig circles the car.
  float turnSpeed = 10;
  /// The watched car; set by the car camera.
  engine::Ref<engine::Transform> player;

  /// The pivot, or the rig when the scene gives none.
  engine::Transform& Mount();

  void Describe(engine::Fields& f) override;
  void LateUpdate() override;
};
