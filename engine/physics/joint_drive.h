#pragma once
// A spring drive of one axis of a configurable joint.
namespace engine {

class Fields;

struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = 3.402823e38f;
  void Describe(Fields& f);
};

}  // namespace engine
