#pragma once
// A reserve fuel canister (or battery): shows the model of the current car's engine type and
// adds one reserve of that type when taken. It may be taken as soon as it is enabled.
#include <vector>

#include "city/world_pickup_item.h"
#include "driving/engine_type.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}
class Vexa_EnterExitCar;

class OilCanisterPickup final : public WorldPickupItem {
 public:
  /// One model per engine type, in EngineType order.
  std::vector<engine::Ref<engine::GameObject>> models;
  EngineType engineType = EngineType::Petrol;

  /// Sets the engine type and shows its model.
  void Set(EngineType type);
  /// Shows the model of the type and hides the others.
  void SetModel(EngineType type);

  void Describe(engine::Fields& f) override;
  void OnDisable() override;

 protected:
  void OnPickup() override;
  void EnableItem() override;

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
};
