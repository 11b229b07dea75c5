#include "engine/physics/collider.h"

#include "engine/physics/body_records.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  // While in the world the record knows; otherwise look up the parents.
  if (record_) return record_->owner ? record_->owner->rb : nullptr;
  return FindRigidbodyInParents();
}

Rigidbody* Collider::FindRigidbodyInParents() const {
  for (Transform* t = &transform(); t; t = t->Parent())
    for (auto* rb : t->gameObject().GetComponents<Rigidbody>())
      if (rb->IsActiveAndEnabled() && !rb->IsDestroyRequested()) return rb;
  return nullptr;
}

void Collider::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("isTrigger", isTrigger);
  f("sharedMaterial", sharedMaterial);
}

void Collider::OnEnable() { gameObject().world().GetSystem<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  if (auto* pw = gameObject().world().FindSystem<PhysicsWorld>()) pw->RemoveCollider(*this);
}

}  // namespace engine
