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

}  // namespace engine
