/*
 * Searches the parents only when obj is still unset at Awake, and ignores contacts while there is
 * no prop.
 */
#include "core/dynamic_object_collider.h"

#include "core/dynamic_object.h"
#include "engine/object/game_object.h"

void DynamicObjectCollider::Awake() {
  if (!obj) obj = GetComponentInParent<DynamicObject>(true);
}

void DynamicObjectCollider::OnCollisionEnter(const engine::Collision& collision) {
  if (obj) obj->OnModelCollision(collision);
}
