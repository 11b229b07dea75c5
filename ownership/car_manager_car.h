#pragma once
// The record of one spawned car of the player with its components found once: the current car
// wherever it is handled (driver, missions, stations, online). It never owns the car object.
#include "driving/car_record.h"
#include "engine/object/ref.h"

namespace engine {
class Component;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class TuningController;

class CarManagerCar : public CarRecord {
 public:
  /// The empty record (no car).
  CarManagerCar() = default;
  /// The record of the car object: the transform and the object first, then the controller and
  /// its engine type, then the other components.
  explicit CarManagerCar(engine::GameObject& car);

  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<TuningController> tuningController;
  /// The AI race driver and the race progress components; none until races set them.
  engine::Ref<engine::Component> aiController;
  engine::Ref<engine::Component> raceCar;

  /// Finds the police light bars under the car again (inactive ones included) while it exists;
  /// a station calls it after changing the car's parts.
  void GetAllBlinckers();
  /// Puts the car exactly on the place (position and rotation) at a stand; nothing for no car.
  void PlaceAt(const engine::Transform& place) const;
};
