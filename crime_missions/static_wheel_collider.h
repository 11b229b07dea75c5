#pragma once
// Holds a physics wheel at fixed brake and motor torques and a fixed steering angle, whatever
// else acts on it: a parked truck stays braked and steered as placed.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class WheelCollider;
}

class StaticWheelCollider : public engine::Behaviour {
 public:
  float brakeTorque = 0;
  float motorTorque = 0;
  float steerAngle = 0;
  /// The wheel on the same object, found at creation.
  engine::Ref<engine::WheelCollider> wheel;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void FixedUpdate() override;
};
