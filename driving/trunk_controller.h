#pragma once
// The trunk's cargo slots, into which missions put money bags, a victim or stolen wheels and from
// which they take them out again.
#include <vector>

#include "driving/trunk_item.h"

class TrunkController : public engine::Behaviour {
 public:
  /// The slots; when unset, the slots below the controller (inactive ones included) on every use.
  std::vector<engine::Ref<TrunkItem>> items;

  std::vector<TrunkItem*> Items() const;
  /// Whether a slot of that type exists, empty or not.
  bool HaveTypeContainer(TrunkItem::Type type) const;
  /// Puts the cargo into the first empty slot of that type; none (cargo untouched) when none is free.
  TrunkItem* PutNext(engine::GameObject& cargo, TrunkItem::Type type) const;
  /// The slot's cargo handed to target; none when the slot is inactive or empty.
  static engine::GameObject* GetCargo(TrunkItem* slot, engine::Transform& target);

  void Describe(engine::Fields& f) override;
};
