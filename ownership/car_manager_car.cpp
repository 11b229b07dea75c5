/*
 * Collects the components of one car object into a record, rebuilds its list of light bars on
 * request and moves the car to a place at rest.
 */
#include "ownership/car_manager_car.h"

#include "car_model/tuning_controller.h"
#include "driving/i_police_blinker.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"

CarManagerCar::CarManagerCar(engine::GameObject& car)
    : CarRecord(car),
      gameObject(&car),
      rigidbody(car.GetComponent<engine::Rigidbody>()),
      tuningController(car.GetComponent<TuningController>()) {}

void CarManagerCar::GetAllBlinckers() {
  if (!gameObject) return;
  policeBlinkers.clear();
  for (IPoliceBlinker* bar : gameObject->GetComponentsInChildren<IPoliceBlinker>(true)) policeBlinkers.emplace_back(bar);
}

void CarManagerCar::PlaceAt(const engine::Transform& place) const {
  if (!transform) return;
  transform->SetPositionAndRotation(place.Position(), place.Rotation());
  // A kinematic body has no simulated motion to stop, so only a simulated one has its speeds
  // cleared.
  if (rigidbody && !rigidbody->isKinematic) {
    rigidbody->SetVelocity(engine::Vector3::zero);
    rigidbody->SetAngularVelocity(engine::Vector3::zero);
  }
}
