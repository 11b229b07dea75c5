/*
 * Ties a persistent record, the car id stored under the place's key, to a live car object. ShowCar
 * turns the record into an object, while the trigger callbacks only take or drop an object and
 * raise an event, leaving the stored id to callers of SetCar, AttachCar or Clear. Being free is
 * decided by the stored id alone, so a place can be occupied with no car object present. Spawned
 * keeps one stored car from being created twice.
 */
#include "ownership/garage_place.h"

#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "car_model/tuning_controller.h"
#include "core/game_data.h"
#include "driving/car_behaviour.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"
#include "ownership/garage.h"

::Garage* GaragePlace::FindGarage() const {
  // An empty result is not remembered: until a parent garage is found, each call searches again.
  if (!garage_) garage_.Reset(GetComponentInParent<::Garage>(true));
  return garage_.Get();
}

::Garage* GaragePlace::Garage() { return FindGarage(); }

engine::GameObject* GaragePlace::CarInPlace() const { return carInPlace_.Get(); }

void GaragePlace::SetCarInPlace(engine::GameObject* car) { carInPlace_.Reset(car); }

std::string GaragePlace::ID() const {
  const ::Garage* garage = FindGarage();
  // Garage garage_a and place 1 give garage_a_1. Changing either part cuts the place off from the
  // car saved under the old key.
  return engine::Format("{0}_{1}", garage ? garage->id : std::string(), placeId);
}

std::string GaragePlace::Car() const { return GameData::GetString(ID(), CAR_NONE); }

void GaragePlace::SetCar(const std::string& carId) { GameData::SetString(ID(), carId); }

bool GaragePlace::Free() const { return Car() == CAR_NONE; }

void GaragePlace::AttachCar(const std::string& carId) {
  SetCar(carId);
  CarState = CarSettings::FindCarById(carId);
}

void GaragePlace::Clear() {
  SetCar(CAR_NONE);
  CarState = nullptr;
  Spawned = false;
}

void GaragePlace::Refresh() {
  Garage();
  // A plain SetCar does not touch this pointer, so an entry already found stays; AttachCar keeps
  // both in step.
  if (!CarState) CarState = CarSettings::FindCarById(Car());
}

void GaragePlace::ShowCar() {
  if (!Free() && !Spawned) {
    // Set before the lookup, so an id without an entry is tried once and not at every show; Clear
    // allows a new try.
    Spawned = true;
    const std::string carId = Car();
    if (const ::CarState* entry = CarSettings::FindCarById(carId)) {
      engine::GameObject* car = entry->InstantiateGameModel(transform().Position(), transform().Rotation(), nullptr);
      if (car) {
        carInPlace_.Reset(car);
        if (auto* tuning = car->GetComponent<TuningController>()) {
          // The car stands here as the player tuned it.
          tuning->carId = entry->id;
          tuning->Initialize();
          tuning->Load();
        }
        if (auto* behaviour = car->GetComponent<CarBehaviour>()) behaviour->dynamicChasisType = true;
        onCarCreated.Raise(carId, car, this);
      }
    }
  }
  if (carInPlace_) {
    // Also runs for a car spawned earlier, which brings back one that was pushed away.
    carInPlace_->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
    carInPlace_->SetActive(true);
  }
}

void GaragePlace::HideCar() {
  if (carInPlace_) carInPlace_->SetActive(false);
}

void GaragePlace::ResetCarPosition() {
  if (carInPlace_) carInPlace_->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
}

void GaragePlace::OnExitPlace(const std::string& carId, engine::GameObject* car, GaragePlace* place) {
  // Dropped before the event, so handlers see the place without a car. Spawned is left as it is,
  // which keeps ShowCar from making a second car while this one is out.
  if (place) place->carInPlace_.Reset();
  onExitPlace.Raise(carId, car, place);
}

void GaragePlace::Awake() {
  ColliderTrigger::Awake();
  Garage();
}

void GaragePlace::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (!carLayer.Contains(other.gameObject().Layer())) return;
  auto* holder = other.GetComponentInParent<CarStateHolder>(true);
  // A car's parts and wheels come in one by one: only its first collider counts.
  if (!holder || !bodies_.Enter(other)) return;
  const std::string carId = holder->state.id;
  engine::GameObject* car = &holder->gameObject();
  if (Free()) {
    // The car already exists, so once its id is stored here ShowCar must not spawn a copy.
    Spawned = true;
    carInPlace_.Reset(car);
    onEnterPlace.Raise(carId, car, this);
  } else if (!carInPlace_) {
    carInPlace_.Reset(car);
    onEnterOccupiedPlace.Raise(carId, car, this);
  }
}

void GaragePlace::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  // Only the car's last collider out counts; colliders never counted answer false.
  if (!bodies_.Exit(other)) return;
  auto* holder = other.GetComponentInParent<CarStateHolder>(true);
  // A place that is not marked ignores cars leaving it (parked cars pushed out among them).
  if (!holder || !InActive) return;
  OnExitPlace(holder->state.id, &holder->gameObject(), this);
}

void GaragePlace::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("placeId", placeId);
  f("carLayer", carLayer);
}
