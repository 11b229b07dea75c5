/*
 * Moves cargo between the world, a trunk slot and a target by the same two steps, Follow and the
 * collider switch, while item records what the slot holds.
 */
#include "driving/trunk_item.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

namespace {

void SetCollidersEnabled(engine::GameObject& cargo, bool enabled) {
  // The true argument reaches inactive children as well.
  for (engine::Collider* c : cargo.GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(enabled);
}

void Follow(engine::GameObject& cargo, engine::Transform& to) {
  // World pose first; parenting then keeps it, so the cargo lands exactly on the destination.
  cargo.transform().SetPosition(to.Position());
  cargo.transform().SetRotation(to.Rotation());
  cargo.transform().SetParent(&to, true);
}

}  // namespace

TrunkItem* TrunkItem::Put(engine::GameObject& cargo) {
  Follow(cargo, transform());
  item = &cargo;
  SetCollidersEnabled(cargo, false);
  return this;
}

engine::GameObject* TrunkItem::Get(engine::Transform& target) {
  engine::GameObject* cargo = item.Get();
  // An empty slot leaves target untouched.
  if (!cargo) return nullptr;
  Follow(*cargo, target);
  SetCollidersEnabled(*cargo, true);
  item.Reset();
  return cargo;
}

void TrunkItem::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("type", type);
  f("item", item);
}
