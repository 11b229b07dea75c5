#include "engine/physics/configurable_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/math/mathf.h"
#include "engine/reflect/fields.h"

namespace engine {

void ConfigurableJoint::Describe(Fields& f) {
  Joint::Describe(f);
  f("secondaryAxis", secondaryAxis);
  f("xMotion", xMotion);
  f("yMotion", yMotion);
  f("zMotion", zMotion);
  f("angularXMotion", angularXMotion);
  f("angularYMotion", angularYMotion);
  f("angularZMotion", angularZMotion);
  f("linearLimit", linearLimit);
  f("lowAngularXLimit", lowAngularXLimit);
  f("highAngularXLimit", highAngularXLimit);
  f("angularYLimit", angularYLimit);
  f("angularZLimit", angularZLimit);
  f("xDrive", xDrive);
  f("yDrive", yDrive);
  f("zDrive", zDrive);
  f("angularXDrive", angularXDrive);
  f("angularYZDrive", angularYZDrive);
  f("targetPosition", targetPosition);
}

Quaternion ConfigurableJoint::FrameRotation() const { return Basis(axis, secondaryAxis); }

std::unique_ptr<btTypedConstraint> ConfigurableJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                       const btTransform& frameA,
                                                                       const btTransform& frameB) {
  return std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
}

namespace {
// Bullet reads a lower limit above the upper one as a free axis.
void Range(ConfigurableJointMotion m, float lo, float hi, float& outLo, float& outHi) {
  switch (m) {
    case ConfigurableJointMotion::Locked: outLo = outHi = 0; break;
    case ConfigurableJointMotion::Limited: outLo = lo; outHi = hi; break;
    case ConfigurableJointMotion::Free: outLo = 1; outHi = -1; break;
  }
}

void Drive(btGeneric6DofSpring2Constraint& c, int index, const JointDrive& d, float target) {
  bool on = d.positionSpring > 0 || d.positionDamper > 0;
  c.enableSpring(index, on);
  if (!on) return;
  // Bullet would soften stiff springs by default; keep the designer's values.
  c.setStiffness(index, d.positionSpring, false);
  c.setDamping(index, d.positionDamper, false);
  c.setEquilibriumPoint(index, target);
}
}  // namespace

bool ConfigurableJoint::ApplySettings(btTypedConstraint& constraint, float) {
  auto& c = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
  std::vector<float> now;
  for (auto m : {xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion})
    now.push_back(static_cast<float>(m));
  for (const SoftJointLimit* l : {&linearLimit, &lowAngularXLimit, &highAngularXLimit, &angularYLimit, &angularZLimit})
    now.push_back(l->limit);
  for (const JointDrive* d : {&xDrive, &yDrive, &zDrive, &angularXDrive, &angularYZDrive})
    now.insert(now.end(), {d->positionSpring, d->positionDamper});
  now.insert(now.end(), {targetPosition.x, targetPosition.y, targetPosition.z});
  bool fresh = c.getUserConstraintPtr() != this;
  if (!fresh && now == applied_) return false;
  bool changed = now != applied_;
  applied_ = std::move(now);
  c.setUserConstraintPtr(this);
  float l = Mathf::Abs(linearLimit.limit);
  btVector3 lo, hi;
  ConfigurableJointMotion linear[3] = {xMotion, yMotion, zMotion};
  for (int i = 0; i < 3; ++i) Range(linear[i], -l, l, lo[i], hi[i]);
  c.setLinearLowerLimit(lo);
  c.setLinearUpperLimit(hi);
  float d = Mathf::Deg2Rad;
  Range(angularXMotion, lowAngularXLimit.limit * d, highAngularXLimit.limit * d, lo[0], hi[0]);
  Range(angularYMotion, -Mathf::Abs(angularYLimit.limit) * d, Mathf::Abs(angularYLimit.limit) * d, lo[1], hi[1]);
  Range(angularZMotion, -Mathf::Abs(angularZLimit.limit) * d, Mathf::Abs(angularZLimit.limit) * d, lo[2], hi[2]);
  c.setAngularLowerLimit(lo);
  c.setAngularUpperLimit(hi);
  Drive(c, 0, xDrive, targetPosition.x);
  Drive(c, 1, yDrive, targetPosition.y);
  Drive(c, 2, zDrive, targetPosition.z);
  Drive(c, 3, angularXDrive, 0);
  Drive(c, 4, angularYZDrive, 0);
  Drive(c, 5, angularYZDrive, 0);
  return changed;
}

}  // namespace engine
