#pragma once
// Car sharing: walking into a stand puts a rental car there; getting in offers the rental, and
// the started rental runs the engine and charges pricePerTick every paymentTick seconds. It
// succeeds once the car is left more than 100 m behind the camera (the rent is charged then) and
// fails when the running price reaches the player's coins. Afterwards the car waits where it was
// left until the player is 50 m away, then goes back to its stand, hidden. One mission serves
// every stand below it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "missions/timed_mission.h"
#include "ownership/car_manager_car.h"

class CarsharingZone;
class Vexa_EnterExitCar;

class CarsharingMission : public TimedMission {
 public:
  /// The report period of the rental's timer: the success test runs with it.
  static constexpr float CARSHARING_TIMER_UPDATE_TIME = 0.25f;
  /// Beyond this many metres from the camera the rental car counts as left behind.
  static constexpr float SUCCESS_DISTANCE = 100;
  /// Beyond this many metres a waiting car goes back to its stand.
  static constexpr float RETURN_DISTANCE = 50;

  // Settings.
  /// Resource names of the rental car templates.
  std::vector<std::string> carsharingCarPrefabs;
  /// Seconds of one payment period.
  float paymentTick = 1;
  /// Coins of one period.
  int pricePerTick = 1;

  // Run-time state.
  /// The stands below the mission that were active at creation.
  std::vector<engine::Ref<CarsharingZone>> carsharingZones;
  /// The stand the player is at, or the stand of the rental in progress.
  engine::Ref<CarsharingZone> currentZone;
  /// The rental car of currentZone (empty: none).
  CarManagerCar currentCar;
  /// The stand last entered and the template last chosen.
  engine::Ref<CarsharingZone> lastZone;
  std::string lastSpawnedCar;
  /// A finished rental's car still stands where the player left it.
  bool hasPendingCarsharingCar = false;
  /// A rental car is being loaded.
  bool carIsSpawningNow = false;
  /// One car object per template, made on first use.
  std::map<std::string, CarManagerCar> cachedCars;

  /// The price run up in the current rental.
  int TotalPrice() const { return totalPrice_; }
  /// The payment period actually used: paymentTick, or 1 s when that is not above 0.
  float PaymentPeriod() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// The price of a minute of renting, as the entry screens show it.
  int GetReward() override;
  int GetFinalReward() override { return totalPrice_; }
  /// Charges the rent: TotalPrice, else TotalPrice less one period's price, else nothing.
  void OnReward() override;

  void OnCarsharingZoneEnter(CarsharingZone* zone);
  void OnCarsharingZoneExit(CarsharingZone* zone);
  /// Loads (or takes from the cache) the template's car and puts it at the zone's spawn.
  engine::Routine SpawnCar(std::string carResourcesName, engine::Ref<CarsharingZone> zone);
  /// A new rental car: no engine start on getting in, fixed full fuel, kept below the mission.
  void OnCarCreated(CarManagerCar& car);
  void PlaceCurrentCarToDefaultZoneSpawn(CarsharingZone* zone);
  /// The player sat in the stand's car: the screen offers the rental.
  void OnEnteredCarsharingCar();
  void OnPaymentTick();
  /// Calls onTick at once and then after every further tickTime seconds, without end.
  static engine::Routine TickCoroutine(float tickTime, std::function<void()> onTick);
  /// Keeps a finished rental's car where it was left until the camera is 50 m away.
  engine::Routine KeepCarAliveUntilPlayerLeaveHer();
  /// Hides the rental car at once and forgets it (another mission starts).
  void ForceHideCarsharingCar();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override;
  void OnMissionDisable() override;
  void OnTimerUpdate(float time) override;

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  /// Closes, hides and forgets the current car (nothing without one).
  void HideCurrentCar();
  void ListenToZones(bool listen);

  int totalPrice_ = 0;
  /// KeepCarAliveUntilPlayerLeaveHer runs (cleared when it ends or is stopped).
  bool watchingCar_ = false;
  struct ZoneTokens {
    engine::Ref<CarsharingZone> zone;
    int enter = -1;
    int exit = -1;
  };
  std::vector<ZoneTokens> zoneTokens_;
};
