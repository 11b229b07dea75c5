#pragma once
// A hinge's motor.
namespace engine {

class Fields;

/// Turns towards targetVelocity (degrees per second) with at most `force`.
struct JointMotor {
  float targetVelocity = 0;
  float force = 0;
  bool freeSpin = false;

  void Describe(Fields& f);
};

}  // namespace engine
