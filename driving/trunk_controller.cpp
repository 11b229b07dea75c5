/*
 * Finds trunk slots by item type and moves cargo in and out of them. Both searches walk Items, so
 * its order decides which free slot is filled first.
 */
#include "driving/trunk_controller.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

std::vector<TrunkItem*> TrunkController::Items() const {
  // The fallback depends on the list's size: a list holding nothing but empty references gives no
  // slots rather than the children.
  if (items.empty()) return GetComponentsInChildren<TrunkItem>(true);
  std::vector<TrunkItem*> out;
  for (const auto& slot : items)
    if (slot) out.push_back(slot.Get());
  return out;
}

bool TrunkController::HaveTypeContainer(TrunkItem::Type type) const {
  for (TrunkItem* slot : Items())
    if (slot->type == type) return true;
  return false;
}

TrunkItem* TrunkController::PutNext(engine::GameObject& cargo, TrunkItem::Type type) const {
  for (TrunkItem* slot : Items())
    if (slot->Empty() && slot->type == type) return slot->Put(cargo);
  return nullptr;
}

engine::GameObject* TrunkController::GetCargo(TrunkItem* slot, engine::Transform& target) {
  // The null test has to come first, since the others call through the pointer.
  if (!slot || !slot->IsActiveAndEnabled() || slot->Empty()) return nullptr;
  return slot->Get(target);
}

void TrunkController::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("items", items);
}
