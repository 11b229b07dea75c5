#pragma once
// The current-car record: one spawned car with the components the play-scene driver, the in-car
// display and the fuel display use, found once on the car object. Components of folders above
// driving/ are reached through interfaces (horn, police light bars, catalogue entry).
#include <vector>

#include "driving/engine_type.h"
#include "engine/net/network_view.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarBehaviour;
class Gasoline;
class ICarHorn;
class ICarStateHolder;
class IPoliceBlinker;
class Vexa_CarControllerV3;
class Vexa_EnterExitCar;

class CarRecord {
 public:
  /// The empty record (no car).
  CarRecord() = default;
  /// The record of the car object; its members are found on it and under it.
  explicit CarRecord(engine::GameObject& car);

  engine::Ref<Vexa_CarControllerV3> controller;
  engine::Ref<Vexa_EnterExitCar> enterExit;
  engine::Ref<CarBehaviour> behaviour;
  /// May be none.
  engine::Ref<ICarHorn> horn;
  /// The light bars under the car, inactive ones included; empty on ordinary cars.
  std::vector<engine::Ref<IPoliceBlinker>> policeBlinkers;
  engine::Ref<engine::Transform> transform;
  /// The fuel tank; may be none or disabled.
  engine::Ref<Gasoline> gasoline;
  /// Remote calls to the other players go through it: the car's view, on the car object or
  /// below it; none on a car without one.
  engine::Ref<engine::net::NetworkView> nexoView;
  /// The catalogue entry the car was made from; none for a car placed by hand.
  engine::Ref<ICarStateHolder> stateHolder;
  /// The controller's engine type (Petrol without a controller).
  EngineType engineType = EngineType::Petrol;

  /// Whether the record holds a car that still exists.
  explicit operator bool() const { return static_cast<bool>(transform); }
};
