/*
 * Connects a collider component to the physics world: enabling adds it, disabling removes it, and
 * a settings change is passed on only while it has a record. That record also answers which body
 * owns the collider and where its bounds are.
 */
#include "engine/physics/collider.h"

#include <algorithm>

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

// Starts at the collider's own object and walks up, so the nearest active body wins; one already
// asked to be destroyed is passed over.
Rigidbody* Collider::FindRigidbodyInParents() const {
  for (Transform* t = &transform(); t; t = t->Parent())
    for (auto* rb : t->gameObject().GetComponents<Rigidbody>())
      if (rb->IsActiveAndEnabled() && !rb->IsDestroyRequested()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  const detail::ColliderRecord* cr = record_;
  btVector3 lo, hi;
  // Static colliders and triggers have a Bullet object of their own; a body's solid colliders are
  // children of its compound shape.
  if (cr && cr->object) {
    cr->object->getCollisionShape()->getAabb(cr->object->getWorldTransform(), lo, hi);
  } else if (cr && cr->owner && cr->owner->body) {
    const detail::BodyRecord& body = *cr->owner;
    const auto& list = body.info.colliders;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return Bounds(transform().Position(), Vector3::zero);
    int i = static_cast<int>(it - list.begin());
    // The collider's place in the list is also its compound child index, and the child's transform
    // is relative to the body, so the body's comes first in the product.
    btTransform t = body.body->getWorldTransform() * body.compound->getChildTransform(i);
    body.compound->getChildShape(i)->getAabb(t, lo, hi);
  } else {
    return Bounds(transform().Position(), Vector3::zero);
  }
  Bounds b;
  b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
  return b;
}

void Collider::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("isTrigger", isTrigger);
  f("sharedMaterial", sharedMaterial);
}

void Collider::SettingsChanged() {
  if (!record_) return;
  if (auto* pw = gameObject().world().FindSystem<PhysicsWorld>()) pw->ColliderChanged(*this);
}

void Collider::OnEnable() { gameObject().world().GetSystem<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  // FindSystem may give null, and then there is nothing to leave.
  if (auto* pw = gameObject().world().FindSystem<PhysicsWorld>()) pw->RemoveCollider(*this);
}

}  // namespace engine
