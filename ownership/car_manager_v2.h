#pragma once
// The play scene's keeper of the player's cars in garage places: gives every owned car a home
// place, records the cars the places spawn, follows the current car while it is parked, moved
// and swapped between places, and carries a show-room purchase in progress. One per play scene.
#include <map>
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"
#include "ownership/car_manager_car.h"

namespace engine {
class GameObject;
}
class CarSettings;
class CarShowRoom;
class CarState;
class Garage;
class GaragePlace;
class IPoliceBlinker;
class ITestDriveMission;
class Vexa_EnterExitCar;

class CarManagerV2 : public engine::Behaviour {
 public:
  using Car = CarManagerCar;

  /// The garages it manages; empty: every garage of the scene, taken at creation.
  std::vector<engine::Ref<Garage>> garages;
  /// The show-rooms; empty: every show-room of the scene.
  std::vector<engine::Ref<CarShowRoom>> showRooms;
  /// The scene's test-drive mission.
  engine::Ref<ITestDriveMission> testDriveMission;
  /// The car catalogue, taken at creation.
  CarSettings* settings = nullptr;
  /// A record for every car object a garage place spawned, by car id.
  std::map<std::string, Car> createdPlayerCars;
  /// Cars out of their home place, each with that home place.
  std::map<std::string, engine::Ref<GaragePlace>> activeCars;
  /// The places whose trigger the current car is inside, in order of entry (last: most recent).
  std::vector<engine::Ref<GaragePlace>> activePlaces;

  /// A car has been given a garage place.
  static inline engine::WorldEvent<const CarState*, GaragePlace*> onCarPlacesToGarage;
  /// A car has become owned.
  static inline engine::WorldEvent<const CarState*> onCarUnlocked;

  /// The first place of an unlocked garage storing the car id; logs and gives null without one.
  GaragePlace* FindPlaceOf(const std::string& carId);
  /// The first unlocked garage with a place storing the current car, else the first unlocked
  /// garage, else null.
  Garage* CurrentGarage();
  /// Where a newly bought car goes; null when no unlocked garage has a free place.
  GaragePlace* FreeGaragePlace() const { return freeGaragePlace_.Get(); }
  void RefreshFreeGaragePlace();
  /// The record of a car a place spawned; null (and a log line) when there is none.
  Car* GetPlayerCar(const std::string& carId);

  /// Makes the car owned, marks it as bought and announces it; saves at once when asked.
  static void UnlockCar(const CarState& car, bool saveBoughtStateNow);
  /// Stores the car in the garage's first free place; false without one.
  bool PlaceCarToGarage(const CarState& car, Garage& garage);
  /// The drive-now button: the bought car appears at the show-room 3 s later with the player in it.
  void DriveBoughtCar();
  /// Starts the test drive of the car shown at the show-room the player stands at.
  void StartTestDriveOfCurrentCar();

  /// Refreshes every active map marker among the garage's children.
  static void RefreshGarageMarkers(Garage& garage);
  /// The same for every managed garage.
  void RefreshGarageMarkers();
  /// Sets both flags of every light bar.
  static void SetBlinckersEnabled(const std::vector<engine::Ref<IPoliceBlinker>>& blinkers, bool enabled);

  void AddToActiveCars(const std::string& carId, GaragePlace& place);
  void RemoveFromActiveCars(const std::string& carId);
  /// Whether some place of activePlaces stores the car id.
  bool CheckActiveCar(const std::string& carId) const;
  /// Makes the stored place contents consistent: each id in one place, only owned cars, every
  /// owned car in a place while one is free.
  void FindAndResolveCarPlaceConflicts();

  /// The show-room whose display place the player stands at (set by the show-room).
  static CarShowRoom* ActiveShowRoom();
  static void SetActiveShowRoom(CarShowRoom* showRoom);
  /// The car shown on the car card at that display place.
  static const CarState* BuyingCar();
  static void SetBuyingCar(const CarState* car);
  /// The car just bought and not yet delivered.
  static const CarState* BoughtCar();
  static bool BuyingInProgress() { return BoughtCar() != nullptr; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 private:
  /// Seconds from the drive-now button to the bought car's appearance.
  static constexpr float DELIVERY_DELAY = 3;

  static void SetBoughtCar(const CarState* car);
  engine::Routine DeliverBoughtCar(const CarState* car, engine::Ref<CarShowRoom> showRoom);

  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void OnEnterPlace(const std::string& carId, engine::GameObject* car, GaragePlace* place);
  void OnEnterOccupiedPlace(const std::string& carId, engine::GameObject* car, GaragePlace* place);
  void OnExitPlace(const std::string& carId, engine::GameObject* car, GaragePlace* place);
  void OnCarCreated(const std::string& carId, engine::GameObject* car, GaragePlace* place);
  void OnCarSellFinished(const CarState* car, bool success);
  void OnGarageUnlocked(Garage* garage);
  void OnCarUnlocked(const CarState* car);

  /// Puts the highlight on the place and marks it as the current car's.
  void Activate(GaragePlace& place);
  void HideHighlight();
  bool InActivePlaces(const GaragePlace& place) const;

  engine::Ref<GaragePlace> freeGaragePlace_;
  /// The car the player last got into: the driver's current car record.
  engine::Ref<engine::GameObject> currentCar_;
  std::vector<engine::Ref<GaragePlace>> freePlaces;
  std::vector<std::string> carsInGarages;
};
