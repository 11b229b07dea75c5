/*
 * Keeps what a collision handler is told and answers from the stored pointers: the object and
 * transform come from the other collider's body if it has one, else from the collider, and are
 * null with neither.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// The body is looked up once, here, so it stays the same for the life of the record.
Collision::Collision(Collider* other, Collider* self, std::vector<ContactPoint> contacts, Vector3 impulse,
                     Vector3 relativeVelocity)
    : collider_(other),
      self_(self),
      rigidbody_(other ? other->attachedRigidbody() : nullptr),
      contacts_(std::move(contacts)),
      impulse_(impulse),
      relativeVelocity_(relativeVelocity) {}

GameObject* Collision::gameObject() const {
  if (rigidbody_) return &rigidbody_->gameObject();
  return collider_ ? &collider_->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  GameObject* go = gameObject();
  return go ? &go->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) return {};
  return contacts_[static_cast<size_t>(index)];
}

}  // namespace engine
