/*
 * Puts checked, unit-aware calls in front of a Bullet body. Setters and pushes refuse non-finite
 * input, then reach the body through record_ if it is in the world; otherwise they fall back on
 * fields kept here, on the transform, or do nothing. PhysicsWorld adds and removes the body as the
 * component is enabled and disabled. Changes to mass properties only mark the record dirty, and
 * moves only leave a target in it.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/physics/body_records.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Stops NaN and infinity before they reach Bullet, where they would spread through the body's
// velocity and pose.
bool Check(const Rigidbody& rb, const char* what, const Vector3& v) {
  if (Finite(v)) return true;
  Debug::LogError("Rigidbody.{0} on {1}: ({2}, {3}, {4}) is not finite; ignored", what, rb.Name(), v.x, v.y, v.z);
  return false;
}
}  // namespace

// Needed wherever the Bullet body is read or pushed. Code that only sets dirty or a target tests
// record_ alone.
bool Rigidbody::Ready() const { return record_ && record_->inWorld; }

Vector3 Rigidbody::Velocity() const { return Ready() ? FromBt(record_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!Check(*this, "velocity", velocity)) return;
  // Stored before the Ready() test, so a velocity set outside the world is kept and Velocity()
  // returns it.
  velocity_ = velocity;
  if (!Ready()) return;
  record_->body->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, so without waking it the new velocity would have no
  // effect.
  record_->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  return Ready() ? FromBt(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
  if (!Check(*this, "angularVelocity", angularVelocity)) return;
  Vector3 w = angularVelocity;
  float len = w.magnitude();
  // Shortens the vector but keeps its axis: with a maximum of 7, (0, 14, 0) becomes (0, 7, 0). The
  // len > 0 test prevents a division by zero if the maximum is negative.
  if (len > maxAngularVelocity && len > 0) w = w * (maxAngularVelocity / len);
  angularVelocity_ = w;
  if (!Ready()) return;
  record_->body->setAngularVelocity(ToBt(w));
  record_->body->activate(true);
}

Vector3 Rigidbody::CenterOfMass() const {
  if (centerOfMassSet_ || !record_) return centerOfMass_;
  return record_->com;
}

void Rigidbody::SetCenterOfMass(const Vector3& localCenter) {
  if (!Check(*this, "centerOfMass", localCenter)) return;
  centerOfMass_ = localCenter;
  centerOfMassSet_ = true;
  if (record_) record_->dirty = true;
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMassSet_ = false;
  if (record_) record_->dirty = true;
}

// An unrotated body at (1, 0, 0) with local centre (0, 0.5, 0) gives (1, 0.5, 0).
Vector3 Rigidbody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

Vector3 Rigidbody::InertiaTensor() const {
  if (inertiaSet_ || !record_) return inertiaTensor_;
  return record_->inertia;
}

void Rigidbody::SetInertiaTensor(const Vector3& inertia) {
  if (!Finite(inertia) || inertia.x <= 0 || inertia.y <= 0 || inertia.z <= 0) {
    Debug::LogError("Rigidbody.inertiaTensor on {0}: ({1}, {2}, {3}) must be above 0; ignored", Name(), inertia.x,
                    inertia.y, inertia.z);
    return;
  }
  inertiaTensor_ = inertia;
  inertiaSet_ = true;
  if (record_) record_->dirty = true;
}

void Rigidbody::ResetInertiaTensor() {
  inertiaSet_ = false;
  if (record_) record_->dirty = true;
}

Vector3 Rigidbody::Position() const {
  if (!Ready()) return transform().Position();
  const btTransform& t = record_->body->getWorldTransform();
  // Bullet's origin is the centre of mass, so the rotated offset is taken off to reach the
  // object's origin: an unrotated body at (0, 2, 0) with com (0, 0.5, 0) gives (0, 1.5, 0).
  return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * record_->com;
}

Quaternion Rigidbody::Rotation() const {
  if (!Ready()) return transform().Rotation();
  return FromBt(record_->body->getWorldTransform().getRotation());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Check(*this, "AddForce", force) || !Ready() || isKinematic) return;
  btRigidBody& b = *record_->body;
  // Forces add up until the step applies them; impulses change the velocity at once. The two
  // mass-independent modes multiply by mass to cancel Bullet's division: acceleration 3 on mass 2
  // is passed as force 6.
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * record_->mass)); break;
    case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: b.applyCentralImpulse(ToBt(force * record_->mass)); break;
  }
  b.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  // Checked before rotating, so the log shows the caller's own method and values.
  if (!Check(*this, "AddRelativeForce", force)) return;
  AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Check(*this, "AddTorque", torque) || !Ready() || isKinematic) return;
  btRigidBody& b = *record_->body;
  // Acceleration and velocity-change modes ignore the inertia: scale by it in the body's axes.
  auto scaled = [&] {
    Quaternion rot = Rotation();
    // With no rotation and inertia (1, 2, 4), torque (0, 3, 0) becomes (0, 6, 0); Bullet divides
    // by 2 and the body gains the 3 asked for.
    Vector3 local = Quaternion::Inverse(rot) * torque;
    return rot * Vector3::Scale(local, record_->inertia);
  };
  switch (mode) {
    case ForceMode::Force: b.applyTorque(ToBt(torque)); break;
    case ForceMode::Acceleration: b.applyTorque(ToBt(scaled())); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: b.applyTorqueImpulse(ToBt(scaled())); break;
  }
  b.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  if (!Check(*this, "AddRelativeTorque", torque)) return;
  AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (!Check(*this, "AddForceAtPosition", force) || !Check(*this, "AddForceAtPosition", position) || !Ready() ||
      isKinematic)
    return;
  btRigidBody& b = *record_->body;
  // Bullet wants the arm from the centre of mass in world axes; a zero arm gives no turning.
  btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: b.applyForce(ToBt(force), rel); break;
    case ForceMode::Acceleration: b.applyForce(ToBt(force * record_->mass), rel); break;
    case ForceMode::Impulse: b.applyImpulse(ToBt(force), rel); break;
    case ForceMode::VelocityChange: b.applyImpulse(ToBt(force * record_->mass), rel); break;
  }
  b.activate(true);
}

void Rigidbody::ApplyQuietForce(const Vector3& force, const Vector3& position) {
  if (!Ready() || isKinematic || !Finite(force)) return;
  btRigidBody& b = *record_->body;
  b.applyForce(ToBt(force), ToBt(position) - b.getCenterOfMassPosition());
}

float Rigidbody::EffectiveMass(const Vector3& point, const Vector3& direction) const {
  if (!Ready()) return mass;
  // The denominator is the speed gained per unit impulse. Through the centre of a 2 kg body it is
  // 0.5, giving 2 back; off centre it grows, so the result shrinks. An immovable body gives 0 and
  // falls back on mass.
  btScalar denom = record_->body->computeImpulseDenominator(ToBt(point), ToBt(direction));
  return denom > 0 ? 1.0f / denom : mass;
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (!Check(*this, "MovePosition", position)) return;
  if (!record_) {
    transform().SetPosition(position);
    return;
  }
  // Only a target is left here; a second call before the step replaces the first.
  record_->targetPosition = position;
  record_->hasTargetPosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (!Finite(rotation)) {
    Debug::LogError("Rigidbody.MoveRotation on {0}: rotation is not finite; ignored", Name());
    return;
  }
  Quaternion q = Quaternion::Normalize(rotation);
  if (!record_) {
    transform().SetRotation(q);
    return;
  }
  record_->targetRotation = q;
  record_->hasTargetRotation = true;
}

void Rigidbody::Sleep() {
  if (!Ready() || isKinematic) return;
  btRigidBody& b = *record_->body;
  // Cleared so that the body does not resume its old motion when woken.
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (Ready()) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return Ready() && record_->body->getActivationState() == ISLAND_SLEEPING; }

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (!Ready()) return velocity_;
  btRigidBody& b = *record_->body;
  // Linear velocity plus spin × arm: spin (0, 2, 0) at arm (1, 0, 0) adds (0, 0, -2).
  return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
  return GetPointVelocity(transform().TransformPoint(localPoint));
}

void Rigidbody::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("mass", mass);
  f("drag", drag);
  f("angularDrag", angularDrag);
  f("useGravity", useGravity);
  f("isKinematic", isKinematic);
  f("interpolation", interpolation);
  f("constraints", constraints);
  f("maxAngularVelocity", maxAngularVelocity);
}

void Rigidbody::OnEnable() { gameObject().world().GetSystem<PhysicsWorld>().AddRigidbody(*this); }

void Rigidbody::OnDisable() {
  // Looked up with a null test, since the physics system may be absent by the time an object is
  // disabled.
  if (auto* pw = gameObject().world().FindSystem<PhysicsWorld>()) pw->RemoveRigidbody(*this);
}

}  // namespace engine
