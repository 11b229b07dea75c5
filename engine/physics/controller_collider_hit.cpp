/*
 * Derives the body, object and transform that were hit from the stored collider at the time of the
 * call; without a collider they are null.
 */
#include "engine/physics/controller_collider_hit.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* ControllerColliderHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* ControllerColliderHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
