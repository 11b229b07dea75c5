#pragma once
// A joint set axis by axis: each of the three moves and three turns is locked, limited or free,
// and each may be driven by a spring towards a target.
#include <vector>

#include "engine/physics/joint.h"
#include "engine/physics/joint_drive.h"
#include "engine/physics/soft_joint_limit.h"

namespace engine {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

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
  /// Velocity the linear drives' dampers pull the moves towards, in the joint's axes.
  Vector3 targetVelocity;
  /// Turn of this body against the connected one (or the world), in the joint's axes, that the
  /// angular drives pull to; identity is the pose the joint was made in.
  Quaternion targetRotation = Quaternion::identity;
  /// Angular velocity (radians a second, the joint's axes) the angular drives' dampers pull towards.
  Vector3 targetAngularVelocity;

  void Describe(Fields& f) override;
  Quaternion FrameRotation() const override;
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
  bool ApplySettings(btTypedConstraint& constraint, float step) override;

 private:
  std::vector<float> applied_;
};

}  // namespace engine
