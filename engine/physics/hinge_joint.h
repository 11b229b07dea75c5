#pragma once
// A door or a lid: turns about `axis` through `anchor`, within limits, optionally driven by a motor
// or pulled to an angle by a spring.
#include "engine/physics/joint.h"
#include "engine/physics/joint_limits.h"
#include "engine/physics/joint_motor.h"
#include "engine/physics/joint_spring.h"

class btHingeConstraint;

namespace engine {

class HingeJoint : public Joint {
 public:
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;
  /// Pulls the hinge towards `spring.targetPosition` degrees (spring in N m per radian, damper
  /// in N m per radian a second).
  bool useSpring = false;
  JointSpring spring;

  /// Degrees from the pose the joint was made in.
  float angle() const;
  /// Degrees per second about the axis.
  float velocity() const;

  void Describe(Fields& f) override;
  Quaternion FrameRotation() const override;
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) override;
  bool ApplySettings(btTypedConstraint& constraint, float step) override;

 private:
  void Spring(btHingeConstraint& hinge) const;
  float applied_[11] = {};
  bool everApplied_ = false;
};

}  // namespace engine
