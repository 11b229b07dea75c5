#pragma once
// Angle limits of a hinge, in degrees.
namespace engine {

class Fields;

struct JointLimits {
  float min = 0;
  float max = 0;
  float bounciness = 0;

  void Describe(Fields& f);
};

/// A hinge's motor: turns towards targetVelocity (degrees per second) with at most `force`.
struct JointMotor {
  float targetVelocity = 0;
  float force = 0;
  bool freeSpin = false;

  void Describe(Fields& f);
};

}  // namespace engine
