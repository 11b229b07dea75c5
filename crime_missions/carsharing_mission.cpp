/*
 * Runs car rentals from the enter and exit events of the stands below the mission. Entering a
 * stand starts SpawnCar, getting into its car opens the offer, and OnMissionStart begins the
 * payment ticks, while the timer reports test the distance. After the rental
 * KeepCarAliveUntilPlayerLeaveHer watches the parked car and sends it home. currentZone and
 * currentCar tie these steps together, and hasPendingCarsharingCar and carIsSpawningNow make the
 * stands ignore visitors while a car is waiting or loading.
 */
#include "crime_missions/carsharing_mission.h"

#include <cmath>

#include "core/drivo_extensions.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/resources_instantiation_helper.h"
#include "core/static_camera.h"
#include "crime_missions/carsharing_zone.h"
#include "driving/car_behaviour.h"
#include "driving/gasoline.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"

namespace {
// Sets a flag while the routine that holds it lives; a stop clears it too.
struct LiveFlag {
  // Refers to the mission's own member, so the mission must outlive the routine. Copying is ruled
  // out because the first copy destroyed would clear the flag while the routine still runs.
  bool& flag;
  explicit LiveFlag(bool& f) : flag(f) { flag = true; }
  ~LiveFlag() { flag = false; }
  LiveFlag(const LiveFlag&) = delete;
  LiveFlag& operator=(const LiveFlag&) = delete;
};
}  // namespace

void CarsharingMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("carsharingCarPrefabs", carsharingCarPrefabs);
  f("paymentTick", paymentTick);
  f("pricePerTick", pricePerTick);
}

float CarsharingMission::PaymentPeriod() const {
  // Zero, negative, infinite and NaN settings all become 1 second, which keeps the division in
  // GetReward and the wait between ticks valid.
  return std::isfinite(paymentTick) && paymentTick > 0 ? paymentTick : 1.0f;
}

void CarsharingMission::Awake() {
  TimedMission::Awake();
  carsharingZones.clear();
  for (CarsharingZone* zone : GetComponentsInChildren<CarsharingZone>(false)) carsharingZones.emplace_back(zone);
  ListenToZones(true);
  SetTimerUpdateTime(CARSHARING_TIMER_UPDATE_TIME);
  hasPendingCarsharingCar = false;
}

void CarsharingMission::OnDestroy() {
  ListenToZones(false);
  TimedMission::OnDestroy();
}


void CarsharingMission::ListenToZones(bool listen) {
  // Old listeners go first in either case, so calling this twice with true does not make a stand
  // report twice. Stands that no longer exist are skipped.
  for (ZoneTokens& t : zoneTokens_) {
    if (!t.zone) continue;
    t.zone->enter.RemoveListener(t.enter);
    t.zone->exit.RemoveListener(t.exit);
  }
  zoneTokens_.clear();
  if (!listen) return;
  for (const engine::Ref<CarsharingZone>& zone : carsharingZones) {
    if (!zone) continue;
    // The listeners hold a reference of their own instead of the loop's variable, which is gone by
    // the time an event comes.
    engine::Ref<CarsharingZone> at = zone;
    ZoneTokens t{zone};
    t.enter = zone->enter.AddListener([this, at] { OnCarsharingZoneEnter(at.Get()); });
    t.exit = zone->exit.AddListener([this, at] { OnCarsharingZoneExit(at.Get()); });
    zoneTokens_.push_back(t);
  }
}

void CarsharingMission::OnEnable() {
  TimedMission::OnEnable();
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarsharingMission::OnPlayerInCarStateChanged);
  // A stand remembered from before a disable may no longer hold the player.
  currentZone.Reset();
}

void CarsharingMission::OnDisable() {
  TimedMission::OnDisable();
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarsharingMission::OnPlayerInCarStateChanged);
}

// Rounded down: with a period of 7 s and a price of 2, 60 / 7 * 2 = 17.14 gives 17.
int CarsharingMission::GetReward() {
  // The price of one minute: periods in a minute times the price of one.
  return static_cast<int>(std::floor(60.0f / PaymentPeriod() * static_cast<float>(pricePerTick)));
}

void CarsharingMission::OnReward() {
  // Never doubled and without a blueprint: the "reward" is the rent.
  if (!PlayerCoins::GetCoins(totalPrice_)) PlayerCoins::GetCoins(totalPrice_ - pricePerTick);
}

// ---- stands ----

void CarsharingMission::OnCarsharingZoneEnter(CarsharingZone* zone) {
  // While a car waits or loads, currentZone must not change: it is the stand that car belongs to.
  if (!zone || hasPendingCarsharingCar || carIsSpawningNow) return;
  currentZone.Reset(zone);
  if (!currentCar) {
    // Coming back to the stand visited last brings the same template again, so stepping out and in
    // does not reroll the car. A different stand draws at random. lastZone is updated only at the
    // end, because this comparison needs the previous visit.
    const std::string name = zone == lastZone.Get() && !lastSpawnedCar.empty()
                                 ? lastSpawnedCar
                                 : DrivoExtensions::GetRandom(carsharingCarPrefabs);
    if (name.empty()) {
      engine::Debug::LogWarning("Carsharing {0}: no rental car templates", missionID);
    } else {
      StartRoutine(SpawnCar(name, engine::Ref<CarsharingZone>(zone)));
      lastSpawnedCar = name;
    }
  }
  lastZone.Reset(zone);
}

// Both parameters are taken by value because the routine can outlive the call that started it, and
// the caller's name is a local.
engine::Routine CarsharingMission::SpawnCar(std::string carResourcesName, engine::Ref<CarsharingZone> zone) {
  // Cleared also when the load is stopped, so the stands never stay deaf.
  LiveFlag spawning(carIsSpawningNow);
  auto cached = cachedCars.find(carResourcesName);
  // An entry whose car no longer counts as valid is not reused; the template is loaded again and
  // the entry replaced.
  if (cached != cachedCars.end() && cached->second) {
    currentCar = cached->second;
  } else {
    engine::Transform* spawn = zone && zone->carSpawn ? zone->carSpawn.Get() : nullptr;
    ResourcesInstantiationHelper helper(carResourcesName);
    co_await helper.LoadAndInstantiatePrefabAsync(
        nullptr, spawn ? spawn->Position() : transform().Position(),
        spawn ? spawn->Rotation() : transform().Rotation(),
        [](const engine::Prefab& prefab, const engine::Vector3& p, const engine::Quaternion& r,
           engine::Transform* parent) { return engine::Instantiate(prefab, p, r, parent); });
    if (!helper.gameObject) {
      engine::Debug::LogWarning("Carsharing {0}: cannot load the car {1}", missionID, carResourcesName);
      co_return;
    }
    currentCar = CarManagerCar(*helper.gameObject);
    cachedCars[carResourcesName] = currentCar;
    OnCarCreated(currentCar);
  }
  // Tests currentZone, not the parameter: the exit handler clears currentZone if the player walks
  // off during the load, while the parameter still names the stand.
  if (!currentZone) {
    // The player left while it loaded: the car stays hidden and forgotten until the next stand.
    currentCar.gameObject->SetActive(false);
    currentCar = {};
  } else {
    currentCar.gameObject->SetActive(true);
    PlaceCurrentCarToDefaultZoneSpawn(zone.Get());
  }
}

void CarsharingMission::OnCarCreated(CarManagerCar& car) {
  // Sitting in the car is not yet renting it, so the engine stays off. OnMissionStart turns this
  // back on, and OnMissionEnd turns it off again.
  if (car.enterExit) car.enterExit->startEngineWhenPlayerIn = false;
  if (Gasoline* fuel = car.gasoline.Get()) {
    fuel->isStaticGasoline = true;
    fuel->SetEnabled(false);
    fuel->gasoline = 1;
  }
  car.transform->SetParent(&transform(), true);
}

void CarsharingMission::PlaceCurrentCarToDefaultZoneSpawn(CarsharingZone* zone) {
  // Without a spawn point the car stays where it is.
  if (zone && zone->carSpawn) currentCar.PlaceAt(*zone->carSpawn);
}

void CarsharingMission::OnCarsharingZoneExit(CarsharingZone* zone) {
  // Driving out of the stand during a rental must not hide the car, and currentZone has to survive
  // because the distance test and the return need it.
  if (hasPendingCarsharingCar || Started() || !zone || zone != currentZone.Get()) return;
  if (!currentCar) {
    // Left while the car loads: the load then hides it.
    currentZone.Reset();
    return;
  }
  // The walker's body leaves the zone as the glide into the car begins, before the car counts him in.
  if ((currentCar.enterExit && currentCar.enterExit->isPlayerIn) || PlaySceneServices::IsPlayerGettingOut()) return;
  HideCurrentCar();
}

void CarsharingMission::HideCurrentCar() {
  if (currentCar) {
    // The parts are closed before the object is hidden, since the cached car is shown again on a
    // later visit.
    if (currentCar.behaviour) currentCar.behaviour->SetAllPartsOpened(false, false);
    currentCar.gameObject->SetActive(false);
  }
  currentZone.Reset();
  currentCar = {};
}

void CarsharingMission::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car) {
  // Only getting in matters, and only before a rental. The next line further limits it to the
  // stand's own car.
  if (!currentZone || !currentCar || Started() || !inCar) return;
  if (car && car == currentCar.enterExit.Get()) OnEnteredCarsharingCar();
}

void CarsharingMission::OnEnteredCarsharingCar() {
  if (!ui) return;
  ui->AttachMission(this);
  ui->OnPlayerInMissionTrigger(this, MissionUI::TriggerType::START, true, true);
}

// ---- the rental ----

engine::Routine CarsharingMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  if (currentCar.controller) currentCar.controller->StartEngine();
  if (currentCar.enterExit) currentCar.enterExit->startEngineWhenPlayerIn = true;
  if (currentCar.gasoline) currentCar.gasoline->SetEnabled(true);
  // A waiting car can be rented again. Its watch ends by itself on seeing Started() but leaves
  // this flag set, so it is cleared here.
  hasPendingCarsharingCar = false;
  StartRoutine(TickCoroutine(PaymentPeriod(), [this] { OnPaymentTick(); }));
}

engine::Routine CarsharingMission::TickCoroutine(float tickTime, std::function<void()> onTick) {
  const float period = std::isfinite(tickTime) && tickTime > 0 ? tickTime : 1.0f;
  for (;;) {
    // The first period is charged at the start, not after the first wait.
    onTick();
    co_await engine::Wait::Seconds(period);
  }
}

void CarsharingMission::OnPaymentTick() {
  totalPrice_ += pricePerTick;
  // Reaching the balance is enough to fail. With 3 coins and a price of 1 the ticks give 1, 2, 3,
  // and the third ends the rental, 2 seconds in at a period of 1 s.
  if (totalPrice_ >= PlayerCoins::Coins()) FinishMission(MissionResult::FAILURE);
}

void CarsharingMission::OnTimerUpdate(float time) {
  TimedMission::OnTimerUpdate(time);
  if (!Started() || Finished() || !currentZone || !currentCar) return;
  if (StaticCamera::DistanceFromCamera(currentCar.transform->Position()) > SUCCESS_DISTANCE)
    FinishMission(MissionResult::SUCCESS);
}

engine::Routine CarsharingMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  if (currentCar.controller && currentCar.controller->engineRunning()) currentCar.controller->KillEngine();
  if (currentCar.enterExit) currentCar.enterExit->startEngineWhenPlayerIn = false;
  if (Gasoline* fuel = currentCar.gasoline.Get()) {
    fuel->SetEnabled(false);
    fuel->gasoline = 1;
  }
  // A player still sitting in the rental is put out of it first, and then the previous car becomes
  // the current one again.
  if (currentCar.enterExit && currentCar.enterExit->isPlayerIn) {
    PlaySceneServices::ChangePlayerInCarState(false, currentCar.enterExit.Get(), false);
    MissionSceneServices::SetPreviousCarAsCurrent();
  }
  // Runs as a routine of its own, so the end of the mission does not wait for the player to walk
  // away.
  StartRoutine(KeepCarAliveUntilPlayerLeaveHer());
}

engine::Routine CarsharingMission::KeepCarAliveUntilPlayerLeaveHer() {
  LiveFlag watching(watchingCar_);
  hasPendingCarsharingCar = true;
  for (;;) {
    if (Started() || !currentZone || !currentCar) co_return;
    if (StaticCamera::DistanceFromCamera(currentCar.transform->Position()) > RETURN_DISTANCE) {
      // Cleared first, because the exit handler called below does nothing while a car is pending.
      // The placing also precedes that call, which can hide the car and forget both it and the
      // stand.
      hasPendingCarsharingCar = false;
      PlaceCurrentCarToDefaultZoneSpawn(currentZone.Get());
      OnCarsharingZoneExit(currentZone.Get());
      co_return;
    }
    co_await engine::Wait::Seconds(1);
  }
}

void CarsharingMission::OnMissionReset() {
  totalPrice_ = 0;
  // A waiting car whose watch was stopped (a show, a disable) would keep every stand deaf: it
  // goes back to its stand, hidden.
  if (hasPendingCarsharingCar && !watchingCar_ && !Started()) {
    hasPendingCarsharingCar = false;
    // Placed before hiding, as HideCurrentCar forgets both the stand and the car.
    if (currentZone) PlaceCurrentCarToDefaultZoneSpawn(currentZone.Get());
    HideCurrentCar();
  }
}

void CarsharingMission::OnMissionDisable() {
  MissionManager* manager = MissionManager::Instance();
  Mission* active = manager ? manager->ActiveMission() : nullptr;
  // Gives way only to a different active mission; with none active, or this one, the car stays.
  if (active && active != this) ForceHideCarsharingCar();
}

void CarsharingMission::ForceHideCarsharingCar() {
  if (!currentCar && !carIsSpawningNow) return;
  if (currentCar) currentCar.gameObject->SetActive(false);
  hasPendingCarsharingCar = false;
  // Also ends a running load or watch, whose LiveFlag then clears its flag.
  // hasPendingCarsharingCar has no such guard and is reset by hand.
  StopAllRoutines();
  // Forgotten too, so the next stand entered gets its car.
  currentZone.Reset();
  currentCar = {};
}
