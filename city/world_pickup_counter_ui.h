#pragma once
// The small panel of a counted collection: "taken / total" after each of its pick-ups.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}
class GUIGroup;
class WorldPickupItem;
class WorldPickupItemCounter;

class WorldPickupCounterUI final : public engine::Behaviour {
 public:
  engine::Ref<WorldPickupItemCounter> counter;
  engine::Ref<GUIGroup> ui;
  engine::Ref<engine::Text> countText;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCountedItemPickedUp(WorldPickupItemCounter* collection, WorldPickupItem* item);
};
