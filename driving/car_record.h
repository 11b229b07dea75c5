#pragma once
// The current-car record: one spawned car with the components the play-scene driver, the in-car
// display and the fuel display use, found once on the car object. Components of folders above
// driving/ are reached through interfaces (horn, catalogue entry) or, where driving/ knows no
// type, as plain components that those folders find for it through the lookups below (police
// light bars by crime_missions/, the network view by online/).
#include <functional>
#include <vector>

#include "driving/engine_type.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarBehaviour;
class Gasoline;
class ICarHorn;
class ICarStateHolder;
class Vexa_CarControllerV3;
class Vexa_EnterExitCar;

class CarRecord {
 public:
  /// Finds a car's police light bars (empty on ordinary cars).
  using ComponentsLookup = std::function<std::vector<engine::Component*>(engine::GameObject& car)>;
  /// Finds a car's component of a type driving/ does not know (none when it has none).
  using ComponentLookup = std::function<engine::Component*(engine::GameObject& car)>;

  struct Lookups {
    ComponentsLookup policeBlinkers;
    ComponentLookup networkView;
  };
  /// Replaces the installed lookups (an empty member finds nothing).
  static void InstallLookups(Lookups lookups);
  static void UninstallLookups();

  /// The empty record (no car).
  CarRecord() = default;
  /// The record of the car object; its members are found on it and under it.
  explicit CarRecord(engine::GameObject& car);

  engine::Ref<Vexa_CarControllerV3> controller;
  engine::Ref<Vexa_EnterExitCar> enterExit;
  engine::Ref<CarBehaviour> behaviour;
  /// May be none.
  engine::Ref<ICarHorn> horn;
  /// Empty on ordinary cars.
  std::vector<engine::Ref<engine::Component>> policeBlinkers;
  engine::Ref<engine::Transform> transform;
  /// The fuel tank; may be none or disabled.
  engine::Ref<Gasoline> gasoline;
  /// Remote calls to the other players go through it; none offline.
  engine::Ref<engine::Component> nexoView;
  /// The catalogue entry the car was made from; none for a car placed by hand.
  engine::Ref<ICarStateHolder> stateHolder;
  /// The controller's engine type (Petrol without a controller).
  EngineType engineType = EngineType::Petrol;

  /// Whether the record holds a car that still exists.
  explicit operator bool() const { return static_cast<bool>(transform); }
};
