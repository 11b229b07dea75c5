#pragma once
// A joint set axis by axis: each of the three moves and three turns is locked, limited or free,
// and each may be driven by a spring towards a target.
#include <vector>

#include "engine/physics/joint.h"

namespace engine {

class Fields;

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

/// A limit: a distance in metres (linear) or an angle in degrees (angular).
struct SoftJointLimit {
  float limit = 0;
  float bounciness = 0;
  float contactDistance = 0;
  void Describe(Fields& f);
};

struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = 3.402823e38f;
  void Describe(Fields& f);
};

class ConfigurableJoint : public Joint {
 public:
  /// The joint's y axis in this object's space (x is `axis`).
  Vector3 secondaryAxis{0, 1, 0};
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  /// Distance each limited move may go either way.
  SoftJointLimit linearLimit;
  SoftJointLimit lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit;
  JointDrive xDrive, yDrive, zDrive, angularXDrive, angularYZDrive;
  /// Where the drives pull the moves to, in the joint's axes (metres).
  Vector3 targetPosition;

  void Describe(Fields& f) override;
  Quaternion FrameRotation() const override;
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
  bool ApplySettings(btTypedConstraint& constraint, float step) override;

 private:
  std::vector<float> applied_;
};

}  // namespace engine
