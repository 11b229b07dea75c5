#pragma once
// One cargo slot in a car's trunk: holds at most one cargo object of its type, with the cargo's
// colliders off while it rides there.
#include <cstdint>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TrunkItem : public engine::Behaviour {
 public:
  enum class Type : std::int32_t { None = 0, MoneyBag = 1, Victim = 2, Wheel = 3 };

  Type type = Type::None;
  /// The cargo held, or none.
  engine::Ref<engine::GameObject> item;

  bool Empty() const { return !item; }
  /// Takes the cargo into the slot (its pose, under the slot, colliders off); returns this slot.
  TrunkItem* Put(engine::GameObject& cargo);
  /// Hands the cargo to target (its pose, under it, colliders on) and empties the slot; none when empty.
  engine::GameObject* Get(engine::Transform& target);

  void Describe(engine::Fields& f) override;
};
