/*
 * Maps settings in degrees onto a Bullet hinge that works in radians, and converts its readings
 * back. FrameRotation fixes the frame from which the constraint is built. From then on
 * ApplySettings adds spring torque at each call, but pushes limits and motor only when a value or
 * the constraint itself has changed.
 */
#include "engine/physics/hinge_joint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/reflect/fields.h"

namespace engine {

float HingeJoint::angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(constraint_);
  return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint::velocity() const {
  auto* hinge = static_cast<btHingeConstraint*>(constraint_);
  if (!hinge) return 0;
  const btRigidBody& a = hinge->getRigidBodyA();
  const btRigidBody& b = hinge->getRigidBodyB();
  // Column 2 is the hinge's z axis in A's space; A's rotation takes it to the world, where the
  // angular velocities are given.
  btVector3 worldAxis = a.getCenterOfMassTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
  return (a.getAngularVelocity() - b.getAngularVelocity()).dot(worldAxis) * Mathf::Rad2Deg;
}

void HingeJoint::Describe(Fields& f) {
  Joint::Describe(f);
  f("useLimits", useLimits);
  f("limits", limits);
  f("useMotor", useMotor);
  f("motor", motor);
  f("useSpring", useSpring);
  f("spring", spring);
}

// Bullet turns a hinge about its frame's z axis.
Quaternion HingeJoint::FrameRotation() const {
  Quaternion xToAxis = Basis(axis, Vector3::up);
  // The right-hand rotation acts first: z goes to x, then x to the joint axis.
  return xToAxis * Quaternion::FromToRotation(Vector3::forward, Vector3::right);
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA, const btTransform& frameB) {
  return std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
}

// Bullet's hinge has no spring, so the spring's torque is put on both bodies before each step.
void HingeJoint::Spring(btHingeConstraint& hinge) const {
  btRigidBody& a = hinge.getRigidBodyA();
  btRigidBody& b = hinge.getRigidBodyB();
  // A sleeping pair gets no torque; a new target still works because ApplySettings then returns
  // true.
  if (!a.isActive() && !b.isActive()) return;
  btVector3 worldAxis = a.getCenterOfMassTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
  float error = Mathf::DeltaAngle(spring.targetPosition, hinge.getHingeAngle() * Mathf::Rad2Deg) * Mathf::Deg2Rad;
  float rate = static_cast<float>((a.getAngularVelocity() - b.getAngularVelocity()).dot(worldAxis));
  float torque = -spring.spring * error - spring.damper * rate;
  if (!std::isfinite(torque) || torque == 0) return;
  a.applyTorque(worldAxis * torque);
  // A body of zero inverse mass cannot be turned, so it gets no reaction.
  if (b.getInvMass() > 0) b.applyTorque(worldAxis * -torque);
}

bool HingeJoint::ApplySettings(btTypedConstraint& constraint, float step) {
  auto& hinge = static_cast<btHingeConstraint&>(constraint);
  if (useSpring) Spring(hinge);
  // Spring values are compared too, though none is pushed below, so that changing them wakes the
  // bodies.
  float now[11] = {useLimits ? 1.0f : 0.0f, limits.min, limits.max, limits.bounciness, useMotor ? 1.0f : 0.0f,
                   motor.targetVelocity, motor.force, useSpring ? 1.0f : 0.0f, spring.spring, spring.damper,
                   spring.targetPosition};
  bool changed = !everApplied_ || !std::equal(now, now + 11, applied_);
  // The user pointer marks a constraint that already has these settings; a rebuilt one lacks it
  // and is filled in even when no value changed.
  if (!changed && hinge.getUserConstraintPtr() == this) return false;
  std::copy(now, now + 11, applied_);
  everApplied_ = true;
  hinge.setUserConstraintPtr(this);
  if (useLimits) {
    // Sorted because a lower limit above the upper means free: 30 and -30 still give -30 to 30.
    float lo = Mathf::Min(limits.min, limits.max) * Mathf::Deg2Rad;
    float hi = Mathf::Max(limits.min, limits.max) * Mathf::Deg2Rad;
    hinge.setLimit(lo, hi, 0.9f, 0.3f, Mathf::Clamp01(limits.bounciness));
  } else {
    hinge.setLimit(1, -1);  // lower above upper: free
  }
  // Bullet wants a maximum impulse, so torque is multiplied by the step: 10 N m over 0.02 s gives
  // 0.2.
  if (useMotor && motor.force > 0)
    hinge.enableAngularMotor(true, motor.targetVelocity * Mathf::Deg2Rad, motor.force * step);
  else
    hinge.enableMotor(false);
  return changed;
}

}  // namespace engine
