/*
 * Enters the joint in the physics world while it is enabled, and gives the joint kinds their
 * common fields and default frame. The constraint is not made here: OnEnable only registers the
 * joint, and OnDisable takes it out again.
 */
#include "engine/physics/joint.h"

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

void Joint::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("connectedBody", connectedBody);
  f("anchor", anchor);
  f("axis", axis);
  f("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  f("connectedAnchor", connectedAnchor);
  f("enableCollision", enableCollision);
  f("massScale", massScale);
  f("connectedMassScale", connectedMassScale);
  // Files have no infinity: an unbreakable joint leaves the field out.
  if (!f.IsWriting() || std::isfinite(breakForce)) f("breakForce", breakForce);
  if (!f.IsWriting() || std::isfinite(breakTorque)) f("breakTorque", breakTorque);
}

void Joint::OnEnable() { gameObject().world().GetSystem<PhysicsWorld>().AddJoint(*this); }

void Joint::OnDisable() {
  // FindSystem may give null, in which case there is nothing to leave.
  if (auto* pw = gameObject().world().FindSystem<PhysicsWorld>()) pw->RemoveJoint(*this);
}

Quaternion Joint::FrameRotation() const { return Basis(axis, Vector3::up); }

Quaternion Joint::Basis(const Vector3& primary, const Vector3& secondary) {
  Vector3 x = primary.normalized();
  if (x == Vector3::zero) x = Vector3::right;
  Vector3 y = Vector3::ProjectOnPlane(secondary, x).normalized();
  // Reached when secondary is parallel to x. With axis and secondary both (0, 1, 0), forward
  // becomes y and the cross product gives z = (1, 0, 0).
  if (y == Vector3::zero) y = Vector3::ProjectOnPlane(Vector3::forward, x).normalized();
  if (y == Vector3::zero) y = Vector3::ProjectOnPlane(Vector3::up, x).normalized();
  Vector3 z = Vector3::Cross(x, y);
  return detail::QuaternionFromBasis(x, y, z);
}

}  // namespace engine
