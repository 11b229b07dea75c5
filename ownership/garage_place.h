#pragma once
// One parking place of a garage: stores, in the saved game, the id of the car living there,
// spawns that car (with its saved tuning) when the garage shows its cars, and reports cars
// driving in and out through class-wide events.
#include <string>

#include "core/collider_trigger.h"
#include "core/trigger_body_counter.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

namespace engine {
class GameObject;
}
class CarState;
class Garage;

class GaragePlace : public TZ::Global::ColliderTrigger {
 public:
  /// Car id, car object and place.
  using PlaceEvent = engine::WorldEvent<const std::string&, engine::GameObject*, GaragePlace*>;

  /// The stored value of a free place.
  static constexpr const char* CAR_NONE = " - ";

  /// The place's identity within its garage.
  std::string placeId;
  /// Layers of car colliders the place reacts to.
  engine::LayerMask carLayer;
  /// Catalogue entry of the stored car; null when free or the id is in no entry.
  const ::CarState* CarState = nullptr;
  /// The place's car object exists or is accounted for elsewhere: ShowCar spawns nothing.
  bool Spawned = false;
  /// The current car stands in the place's trigger and the place is highlighted.
  bool InActive = false;

  /// A car drove into the free place.
  static inline PlaceEvent onEnterPlace;
  /// A marked place's car left it.
  static inline PlaceEvent onExitPlace;
  /// A car drove into an occupied place whose car is away.
  static inline PlaceEvent onEnterOccupiedPlace;
  /// The place spawned its car.
  static inline PlaceEvent onCarCreated;

  /// The garage among the parents, found on first use.
  ::Garage* Garage();
  /// The car object standing in the place, or null.
  engine::GameObject* CarInPlace() const;
  void SetCarInPlace(engine::GameObject* car);
  /// "{garage id}_{placeId}": the stored key.
  std::string ID() const;
  /// The stored car id, CAR_NONE when absent.
  std::string Car() const;
  void SetCar(const std::string& carId);
  bool Free() const;

  /// Stores the id and looks its entry up.
  void AttachCar(const std::string& carId);
  /// Stores CAR_NONE, forgets the entry and Spawned.
  void Clear();
  /// Finds the garage and, without an entry, looks it up from the stored id.
  void Refresh();
  /// Spawns the stored car once, then shows the car object at the place's pose.
  void ShowCar();
  /// Deactivates the car object.
  void HideCar();
  /// Moves the car object to the place's pose.
  void ResetCarPosition();
  /// The place drops its car object, then onExitPlace is raised.
  static void OnExitPlace(const std::string& carId, engine::GameObject* car, GaragePlace* place);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// The garage, found once (a lookup, so also from the const accessors).
  ::Garage* FindGarage() const;
  mutable engine::Ref<::Garage> garage_;
  engine::Ref<engine::GameObject> carInPlace_;
  TriggerBodyCounter bodies_;
};
