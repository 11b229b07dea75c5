#include "engine/physics/configurable_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cmath>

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
  f("targetVelocity", targetVelocity);
  f("targetRotation", targetRotation);
  f("targetAngularVelocity", targetAngularVelocity);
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

// `target` and `rate` are in Bullet's measure of the axis. Bullet's damper pulls towards rest;
// k (x - x0) + d (v - v0) equals k (x - (x0 + d v0 / k)) + d v, so a target rate moves the rest point.
void Drive(btGeneric6DofSpring2Constraint& c, int index, const JointDrive& d, float target, float rate) {
  bool on = d.positionSpring > 0 || d.positionDamper > 0;
  c.enableSpring(index, on);
  if (!on) return;
  // Bullet would soften stiff springs by default; keep the designer's values.
  float k = d.positionSpring;
  // A damper alone still needs a rest point to carry the rate: a spring too weak to matter,
  // with its rest point far enough out that k (x - x0) is the wanted d v0.
  if (k <= 0 && rate != 0) k = d.positionDamper * 1e-6f;
  c.setStiffness(index, k, false);
  c.setDamping(index, d.positionDamper, false);
  if (k > 0) target += d.positionDamper * rate / k;
  c.setEquilibriumPoint(index, target);
}

// Bullet measures an angular axis as the x-y-z Euler angles of the joint's turn.
btVector3 EulerXYZ(const btMatrix3x3& m) {
  btScalar sy = btClamped(m[0][2], btScalar(-1), btScalar(1));
  if (sy < 1 && sy > -1)
    return btVector3(btAtan2(-m[1][2], m[2][2]), btAsin(sy), btAtan2(-m[0][1], m[0][0]));
  // Gimbal lock: x and z turn about the same line; put it all on x.
  return btVector3(btAtan2(m[2][1], m[1][1]), sy > 0 ? SIMD_HALF_PI : -SIMD_HALF_PI, 0);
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
  for (const Vector3& v : {targetPosition, targetVelocity, targetAngularVelocity}) now.insert(now.end(), {v.x, v.y, v.z});
  now.insert(now.end(), {targetRotation.x, targetRotation.y, targetRotation.z, targetRotation.w});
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
  // Bullet measures a move as where the other side is from this one, so the targets flip.
  Drive(c, 0, xDrive, -targetPosition.x, -targetVelocity.x);
  Drive(c, 1, yDrive, -targetPosition.y, -targetVelocity.y);
  Drive(c, 2, zDrive, -targetPosition.z, -targetVelocity.z);
  Quaternion q = Quaternion::Normalize(targetRotation);
  if (!std::isfinite(q.x + q.y + q.z + q.w) || Quaternion::Dot(q, q) < 0.5f) q = Quaternion::identity;
  btVector3 angles = EulerXYZ(btMatrix3x3(btQuaternion(q.x, q.y, q.z, q.w)));
  Drive(c, 3, angularXDrive, static_cast<float>(angles[0]), targetAngularVelocity.x);
  Drive(c, 4, angularYZDrive, static_cast<float>(angles[1]), targetAngularVelocity.y);
  Drive(c, 5, angularYZDrive, static_cast<float>(angles[2]), targetAngularVelocity.z);
  return changed;
}

}  // namespace engine
