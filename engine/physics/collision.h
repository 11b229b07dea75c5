#pragma once
// A contact with another collider, passed to OnCollisionEnter/Stay/Exit. Everything here
// describes the other side; it is valid during the callback only.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/contact_point.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
 public:
  Collision() = default;
  Collision(Collider* other, Collider* self, std::vector<ContactPoint> contacts, Vector3 impulse, Vector3 relativeVelocity);

  Collider* collider() const { return collider_; }
  /// The other collider's body, or null when it is static.
  Rigidbody* rigidbody() const { return rigidbody_; }
  /// The object of the other body, or of the other collider when it has no body.
  GameObject* gameObject() const;
  Transform* transform() const;
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  /// Contact i; a default point when out of range.
  ContactPoint GetContact(int index) const;
  /// Total impulse the solver applied to resolve this contact in the step, towards this side.
  const Vector3& impulse() const { return impulse_; }
  /// Velocity of the other side relative to this one at the contact, before the step resolved it.
  const Vector3& relativeVelocity() const { return relativeVelocity_; }
  /// The receiving collider.
  Collider* thisCollider() const { return self_; }

 private:
  Collider* collider_ = nullptr;
  Collider* self_ = nullptr;
  Rigidbody* rigidbody_ = nullptr;
  std::vector<ContactPoint> contacts_;
  Vector3 impulse_;
  Vector3 relativeVelocity_;
};

}  // namespace engine
