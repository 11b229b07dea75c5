/*
 * Keeps three things in step: which garage place stores which car id, which cars are away from
 * that home, and the show-room purchase in progress. Awake settles the stored contents; after that
 * the trigger handlers of the places move or swap homes as the player drives, reading activeCars
 * and activePlaces. A purchase runs from SetBuyingCar through UnlockCar, whose event gives the car
 * a home, to DriveBoughtCar, which delivers the object after a delay. The purchase is held per
 * world, outside the manager object, so the static functions reach it without an instance.
 */
#include "ownership/car_manager_v2.h"

#include <algorithm>

#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "car_model/tuning_controller.h"
#include "city/map_projectable.h"
#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/highlight_controller.h"
#include "driving/i_police_blinker.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "ownership/car_management_v2_ui.h"
#include "ownership/car_seller.h"
#include "ownership/car_show_room.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"
#include "ownership/i_test_drive_mission.h"

namespace {
// The purchase in progress, one per world.
struct Purchase {
  engine::Ref<CarShowRoom> activeShowRoom;
  const CarState* buyingCar = nullptr;
  const CarState* boughtCar = nullptr;
};

Purchase& CurrentPurchase() { return engine::WorldLocal<Purchase>(); }

// The catalogue's own entry for a car (entries outlive any caller's copy).
const CarState* CatalogueEntry(const CarState* car) {
  if (!car) return nullptr;
  const CarState* entry = CarSettings::FindCarById(car->id);
  return entry ? entry : car;
}

void RefreshMarkersOf(GaragePlace* place) {
  if (Garage* garage = place ? place->Garage() : nullptr) CarManagerV2::RefreshGarageMarkers(*garage);
}
}  // namespace

CarShowRoom* CarManagerV2::ActiveShowRoom() { return CurrentPurchase().activeShowRoom.Get(); }
void CarManagerV2::SetActiveShowRoom(CarShowRoom* showRoom) { CurrentPurchase().activeShowRoom.Reset(showRoom); }
const CarState* CarManagerV2::BuyingCar() { return CurrentPurchase().buyingCar; }
void CarManagerV2::SetBuyingCar(const CarState* car) { CurrentPurchase().buyingCar = CatalogueEntry(car); }
const CarState* CarManagerV2::BoughtCar() { return CurrentPurchase().boughtCar; }
void CarManagerV2::SetBoughtCar(const CarState* car) { CurrentPurchase().boughtCar = CatalogueEntry(car); }

// The steps build on each other: conflict resolution walks the garages and the catalogue, so both
// have to be filled before it. No purchase survives creation, since the bought car is cleared
// last.
void CarManagerV2::Awake() {
  settings = CarSettings::Instance();
  // A stored current car that is in the catalogue but not owned gives way to the first entry,
  // owned or not; an id the catalogue lacks is left for the driver to replace.
  const CarState* current = CarSettings::FindCarById(GameState::CurrentCar());
  if (current && !current->Available() && settings && !settings->cars.empty())
    GameState::SetCurrentCar(settings->cars.front().id);
  if (garages.empty())
    for (Garage* garage : engine::FindObjectsOfType<Garage>()) garages.emplace_back(garage);
  if (showRooms.empty())
    for (CarShowRoom* room : engine::FindObjectsOfType<CarShowRoom>()) showRooms.emplace_back(room);
  FindAndResolveCarPlaceConflicts();
  SetBoughtCar(nullptr);
}

void CarManagerV2::Start() { RefreshGarageMarkers(); }

void CarManagerV2::OnEnable() {
  GaragePlace::onEnterPlace.Subscribe(this, &CarManagerV2::OnEnterPlace);
  GaragePlace::onExitPlace.Subscribe(this, &CarManagerV2::OnExitPlace);
  GaragePlace::onEnterOccupiedPlace.Subscribe(this, &CarManagerV2::OnEnterOccupiedPlace);
  GaragePlace::onCarCreated.Subscribe(this, &CarManagerV2::OnCarCreated);
  CarSeller::onCarSellFinished.Subscribe(this, &CarManagerV2::OnCarSellFinished);
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarManagerV2::OnPlayerInCarStateChanged);
  Garage::onGarageUnlocked.Subscribe(this, &CarManagerV2::OnGarageUnlocked);
  onCarUnlocked.Subscribe(this, &CarManagerV2::OnCarUnlocked);
}

void CarManagerV2::OnDisable() {
  GaragePlace::onEnterPlace.Unsubscribe(this, &CarManagerV2::OnEnterPlace);
  GaragePlace::onExitPlace.Unsubscribe(this, &CarManagerV2::OnExitPlace);
  GaragePlace::onEnterOccupiedPlace.Unsubscribe(this, &CarManagerV2::OnEnterOccupiedPlace);
  GaragePlace::onCarCreated.Unsubscribe(this, &CarManagerV2::OnCarCreated);
  CarSeller::onCarSellFinished.Unsubscribe(this, &CarManagerV2::OnCarSellFinished);
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarManagerV2::OnPlayerInCarStateChanged);
  Garage::onGarageUnlocked.Unsubscribe(this, &CarManagerV2::OnGarageUnlocked);
  onCarUnlocked.Unsubscribe(this, &CarManagerV2::OnCarUnlocked);
  activeCars.clear();
  // The world is taken from the object itself, so the purchase reset is the one of this manager's
  // world, whichever world is current.
  Purchase& purchase = engine::WorldLocal<Purchase>(gameObject().world());
  purchase = Purchase{};
  freeGaragePlace_.Reset();
}

// Locked garages are passed over, so a car stored only in one counts as having no place; conflict
// resolution builds on this and gives such a car a place in an unlocked garage as well.
GaragePlace* CarManagerV2::FindPlaceOf(const std::string& carId) {
  for (const auto& garage : garages) {
    if (!garage || !garage->Unlocked()) continue;
    for (const auto& place : garage->Places)
      if (place && place->Car() == carId) return place.Get();
  }
  engine::Debug::LogError("Cannot find place of the car: {0}", carId);
  return nullptr;
}

Garage* CarManagerV2::CurrentGarage() {
  const std::string current = GameState::CurrentCar();
  Garage* firstUnlocked = nullptr;
  for (const auto& garage : garages) {
    if (!garage || !garage->Unlocked()) continue;
    if (!firstUnlocked) firstUnlocked = garage.Get();
    for (const auto& place : garage->Places)
      if (place && place->Car() == current) return garage.Get();
  }
  return firstUnlocked;
}

void CarManagerV2::RefreshFreeGaragePlace() {
  freeGaragePlace_.Reset();
  for (const auto& garage : garages) {
    if (!garage || !garage->Unlocked()) continue;
    if (GaragePlace* place = garage->GetFreePlace()) {
      freeGaragePlace_.Reset(place);
      return;
    }
  }
}

CarManagerV2::Car* CarManagerV2::GetPlayerCar(const std::string& carId) {
  // The pointer returned aims into the map: it stays valid while other cars are added, until this
  // car's own record is erased, as a sale does.
  const auto it = createdPlayerCars.find(carId);
  if (it != createdPlayerCars.end()) return &it->second;
  engine::Debug::LogError("Cannot find player car {0}", carId);
  return nullptr;
}

// Order matters: the car is marked as bought before the event, so listeners already see the
// purchase, and the save comes last, so it includes the home place that OnCarUnlocked attaches.
void CarManagerV2::UnlockCar(const CarState& car, bool saveBoughtStateNow) {
  car.SetAvailable(true);
  SetBoughtCar(&car);
  onCarUnlocked.Raise(CatalogueEntry(&car));
  if (saveBoughtStateNow) GameSaveManager::Save(true);
}

bool CarManagerV2::PlaceCarToGarage(const CarState& car, Garage& garage) {
  GaragePlace* place = garage.GetFreePlace();
  if (!place) return false;
  place->AttachCar(car.id);
  // Recomputed after attaching, because the place just taken may be the very one held in
  // freeGaragePlace_.
  RefreshFreeGaragePlace();
  RefreshGarageMarkers(garage);
  onCarPlacesToGarage.Raise(CatalogueEntry(&car), place);
  return true;
}

void CarManagerV2::DriveBoughtCar() {
  // Taken now: the show-room and the car the player pressed the button for.
  const CarState* car = BoughtCar();
  engine::Ref<CarShowRoom> showRoom(ActiveShowRoom());
  // Cleared before the checks and the delay: a second press within the 3 s finds no bought car,
  // logs the warning and spawns nothing.
  SetBoughtCar(nullptr);
  if (!car || !showRoom || !showRoom->carSpawnPlace) {
    engine::Debug::LogWarning("Cannot deliver the bought car {0}: no car or no show-room to deliver it at",
                              car ? car->id : std::string());
    return;
  }
  // The current car, when it is out of its home, goes back there hidden.
  if (currentCar_) {
    auto* holder = currentCar_->GetComponent<CarStateHolder>();
    const auto home = holder ? activeCars.find(holder->state.id) : activeCars.end();
    if (home != activeCars.end()) {
      if (GaragePlace* place = home->second.Get()) {
        place->SetCarInPlace(currentCar_.Get());
        place->HideCar();
      }
      activeCars.erase(home);
    }
  }
  if (CarManagementV2UI* card = CarManagementV2UI::Instance()) card->ShowPreloader(DELIVERY_DELAY);
  StartRoutine(DeliverBoughtCar(car, showRoom));
}

// Both arguments are held by value across the wait. The car pointer is the catalogue's entry where
// there is one, which outlasts the delay, while the show-room may be destroyed meanwhile, so its
// reference is tested again.
engine::Routine CarManagerV2::DeliverBoughtCar(const CarState* car, engine::Ref<CarShowRoom> showRoom) {
  co_await engine::Wait::Seconds(DELIVERY_DELAY);
  if (!showRoom || !showRoom->carSpawnPlace) {
    engine::Debug::LogWarning("Cannot deliver the bought car {0}: the show-room is gone", car->id);
    co_return;
  }
  engine::Transform& spawn = *showRoom->carSpawnPlace;
  engine::GameObject* object = car->InstantiateGameModel(spawn.Position(), spawn.Rotation(), nullptr);
  if (!object) co_return;
  if (auto* tuning = object->GetComponent<TuningController>()) {
    tuning->carId = car->id;
    tuning->Initialize();
    tuning->Load();
  }
  GlobalEvents::OnPlayerInCarStateChanged(true, object->GetComponent<Vexa_EnterExitCar>());
  // The car appears at the show-room, so it counts as away from its garage place from the start;
  // driving into that place later is then handled as coming home. Without a place nothing is
  // recorded, and FindPlaceOf logs it.
  if (GaragePlace* home = FindPlaceOf(car->id)) activeCars[car->id] = home;
  GameState::SetCurrentCar(car->id);
}

void CarManagerV2::StartTestDriveOfCurrentCar() {
  CarShowRoom* showRoom = ActiveShowRoom();
  const CarState* car = BuyingCar();
  if (!showRoom || !car || !testDriveMission) return;
  testDriveMission->StartMissionWithCar(showRoom, *car);
}

void CarManagerV2::RefreshGarageMarkers(Garage& garage) {
  for (MapProjectable* marker : garage.GetComponentsInChildren<MapProjectable>(false))
    if (marker->IsActiveAndEnabled()) marker->Refresh();
}

void CarManagerV2::RefreshGarageMarkers() {
  for (const auto& garage : garages)
    if (garage) RefreshGarageMarkers(*garage);
}

void CarManagerV2::SetBlinckersEnabled(const std::vector<engine::Ref<IPoliceBlinker>>& blinkers, bool enabled) {
  for (const auto& blinker : blinkers) {
    if (!blinker) continue;
    blinker->IsActive = enabled;
    blinker->SoundActive = enabled;
  }
}

void CarManagerV2::AddToActiveCars(const std::string& carId, GaragePlace& place) { activeCars[carId] = &place; }

void CarManagerV2::RemoveFromActiveCars(const std::string& carId) { activeCars.erase(carId); }

bool CarManagerV2::CheckActiveCar(const std::string& carId) const {
  return std::any_of(activePlaces.begin(), activePlaces.end(),
                     [&carId](const engine::Ref<GaragePlace>& p) { return p && p->Car() == carId; });
}

// Works in two passes. The first empties places holding a duplicate or a car not owned, the
// earliest place in garage order keeping the car, and gathers the free places. The second gives
// homes to owned cars still without one. With two free places and three unplaced cars, the first
// two in catalogue order get them and the third stays without.
void CarManagerV2::FindAndResolveCarPlaceConflicts() {
  freePlaces.clear();
  carsInGarages.clear();
  for (const auto& garage : garages) {
    if (!garage) continue;
    for (const auto& place : garage->Places) {
      if (!place) continue;
      place->Refresh();
      if (!place->Free()) {
        const std::string carId = place->Car();
        if (std::find(carsInGarages.begin(), carsInGarages.end(), carId) != carsInGarages.end()) {
          engine::Debug::LogWarning("CLEAR garage place {0} - duplicated car in garages {1}", place->ID(), carId);
          place->Clear();
        } else if (const CarState* entry = CarSettings::FindCarById(carId); entry && entry->Available()) {
          carsInGarages.push_back(carId);
        } else {
          engine::Debug::LogWarning("CLEAR garage place {0} - car {1} is not available", place->ID(), carId);
          place->Clear();
        }
      }
      // Tested after the clearing above, so a place emptied a moment ago counts as free too.
      // Locked garages are checked like the others but offer no place.
      if (place->Free() && garage->Unlocked()) freePlaces.emplace_back(place);
    }
  }
  if (settings) {
    for (const CarState& car : settings->cars) {
      if (!car.Available() || FindPlaceOf(car.id)) continue;
      GaragePlace* place = nullptr;
      // A car recorded as away gets its recorded home back in preference to a free place, and
      // stops counting as away.
      if (const auto away = activeCars.find(car.id); away != activeCars.end() && away->second) {
        place = away->second.Get();
        activeCars.erase(away);
        // The place is taken now: no other car may be given it below.
        std::erase_if(freePlaces, [place](const engine::Ref<GaragePlace>& p) { return p.Get() == place; });
      } else if (!freePlaces.empty()) {
        place = freePlaces.front().Get();
        freePlaces.erase(freePlaces.begin());
        engine::Debug::Log("PLACE car {0} to garage place {1}", car.id, place->ID());
      }
      if (!place) continue;  // no free place left: the car stays without one
      place->AttachCar(car.id);
      onCarPlacesToGarage.Raise(&car, place);
    }
  }
  RefreshFreeGaragePlace();
}

// Does not look whether the place is already listed. Appending makes it the back of activePlaces,
// so a handler that needs the place the car came from has to read back() before calling this.
void CarManagerV2::Activate(GaragePlace& place) {
  if (HighlightController* highlight = HighlightController::Instance())
    highlight->SetPositionAndRotationAndActivate(place.transform());
  place.InActive = true;
  activePlaces.emplace_back(&place);
}

void CarManagerV2::HideHighlight() {
  if (HighlightController* highlight = HighlightController::Instance()) highlight->SetActive(false);
}

bool CarManagerV2::InActivePlaces(const GaragePlace& place) const {
  return std::any_of(activePlaces.begin(), activePlaces.end(),
                     [&place](const engine::Ref<GaragePlace>& p) { return p.Get() == &place; });
}

// Getting out releases the places but keeps currentCar_, so DriveBoughtCar can still send home a
// car the player has left standing somewhere.
void CarManagerV2::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car) {
  if (!inCar) {
    for (const auto& place : activePlaces)
      if (place) place->InActive = false;
    HideHighlight();
    activePlaces.clear();
    return;
  }
  if (!car) return;
  currentCar_.Reset(&car->gameObject());
  if (Garage* garage = CurrentGarage()) {
    // The car may already be parked when the player gets in; its place is found by the object
    // standing in it, without waiting for a trigger event.
    for (const auto& place : garage->Places)
      if (place && place->CarInPlace() == &car->gameObject()) Activate(*place);
  }
  if (auto* holder = car->GetComponent<CarStateHolder>()) {
    holder->state.IsNew = false;
    if (settings)
      for (CarState& entry : settings->cars)
        if (entry.id == holder->state.id) entry.IsNew = false;
  }
}

// Moves the car's home to the entered place: from the recorded home when the car was away, or from
// the most recent active place when it has not left that yet. A car matching neither changes
// nothing and causes no save.
void CarManagerV2::OnEnterPlace(const std::string& carId, engine::GameObject*, GaragePlace* place) {
  if (!place) return;
  if (const auto away = activeCars.find(carId); away != activeCars.end()) {
    // The car comes from elsewhere: its home moves here.
    GaragePlace* home = away->second.Get();
    if (home) home->Clear();
    place->AttachCar(carId);
    activeCars.erase(away);
    RefreshMarkersOf(home);
    RefreshMarkersOf(place);
  } else if (GaragePlace* last = CheckActiveCar(carId) ? activePlaces.back().Get() : nullptr) {
    // Still inside the trigger of the place it came from: the home moves to the new place.
    last->Clear();
    last->SetCarInPlace(nullptr);
    place->AttachCar(carId);
    RefreshMarkersOf(last);
    RefreshMarkersOf(place);
    if (Garage* garage = CurrentGarage()) garage->AddTarget(last->transform());
  } else {
    return;
  }
  Activate(*place);
  GameSaveManager::Save(false);
}

// Homes are swapped only when the place's own car is away. Example: car A has home 1 and car B
// home 2, both away. A enters 2, so place 2 stores A, place 1 stores B, A leaves activeCars and
// B's entry there now names place 1.
void CarManagerV2::OnEnterOccupiedPlace(const std::string& carId, engine::GameObject*, GaragePlace* place) {
  if (!place) return;
  const std::string other = place->Car();
  if (other == carId) {
    // The car comes home; nothing changes in the record.
    Activate(*place);
    RemoveFromActiveCars(carId);
    return;
  }
  if (activeCars.find(other) == activeCars.end()) return;  // the place's own car is not away
  if (const auto away = activeCars.find(carId); away != activeCars.end()) {
    // Both cars are away: they swap home places.
    GaragePlace* home = away->second.Get();
    place->AttachCar(carId);
    if (home) home->AttachCar(other);
    activeCars.erase(away);
    // Without this the other car would still be recorded with the place that has just become this
    // car's home.
    activeCars[other] = home;
    RefreshMarkersOf(place);
    RefreshMarkersOf(home);
  } else if (GaragePlace* last = CheckActiveCar(carId) ? activePlaces.back().Get() : nullptr) {
    place->AttachCar(carId);
    last->AttachCar(other);
    last->SetCarInPlace(nullptr);
    activeCars[other] = last;
    RefreshMarkersOf(place);
    RefreshMarkersOf(last);
    if (Garage* garage = CurrentGarage()) garage->AddTarget(last->transform());
  } else {
    return;
  }
  Activate(*place);
  GameSaveManager::Save(false);
}

// The list still holds the place being left when its size is tested; erasing first would make a
// step back from the second place look like driving away from home. Leaving the older of two
// places only shortens the list, because the home already moved on entry.
void CarManagerV2::OnExitPlace(const std::string& carId, engine::GameObject* car, GaragePlace* place) {
  if (!place) return;
  if (activePlaces.size() < 2) {
    // The car is out of its home now.
    activeCars[carId] = place;
    HideHighlight();
  } else if (activePlaces.back().Get() == place) {
    // Backing out of the newer place while still standing in the older one.
    GaragePlace* older = activePlaces[activePlaces.size() - 2].Get();
    GaragePlace* newer = place;
    if (older) {
      // An empty older place means that the entry moved the home, so it is moved back. Otherwise
      // the entry swapped two cars, and the swap is undone.
      if (older->Free()) {
        older->AttachCar(carId);
        older->SetCarInPlace(car);
        older->Spawned = true;
        newer->Clear();
      } else {
        // Copied before the older place is overwritten. With A coming from place 1 and B's home at
        // 2, the entry left B in 1 and A in 2; now 2 stores B again, 1 stores A, and B is recorded
        // as away from 2.
        const std::string olderCar = older->Car();
        newer->AttachCar(olderCar);
        older->AttachCar(carId);
        older->SetCarInPlace(car);
        activeCars[olderCar] = newer;
      }
      // Activate is not used here: the older place is still in activePlaces and would be listed
      // twice.
      if (HighlightController* highlight = HighlightController::Instance())
        highlight->SetPositionAndRotationAndActivate(older->transform());
      RefreshMarkersOf(newer);
      RefreshMarkersOf(older);
      // Takes back the target that entering the newer place added for the older one.
      if (Garage* garage = CurrentGarage()) garage->RemoveTarget(older->transform());
      GameSaveManager::Save(false);
    }
  }
  if (InActivePlaces(*place)) {
    std::erase_if(activePlaces, [place](const engine::Ref<GaragePlace>& p) { return p.Get() == place; });
    place->InActive = false;
  }
}

void CarManagerV2::OnCarCreated(const std::string& carId, engine::GameObject* car, GaragePlace*) {
  if (car) createdPlayerCars.insert_or_assign(carId, Car(*car));
}

void CarManagerV2::OnCarSellFinished(const CarState* car, bool success) {
  if (!success || !car) return;
  createdPlayerCars.erase(car->id);
  activeCars.erase(car->id);
}

void CarManagerV2::OnGarageUnlocked(Garage* garage) {
  FindAndResolveCarPlaceConflicts();
  if (garage) RefreshGarageMarkers(*garage);
}

void CarManagerV2::OnCarUnlocked(const CarState* car) {
  GaragePlace* place = freeGaragePlace_.Get();
  const CarState* buying = BuyingCar();
  // Only the car shown on the card takes the kept free place; another car unlocked meanwhile gets
  // its place when conflicts are next resolved.
  if (!place || !car || !buying || buying->id != car->id) return;
  place->AttachCar(car->id);
  // Its object will be the car delivered at the show-room, not one the garage spawns.
  place->Spawned = true;
  onCarPlacesToGarage.Raise(car, place);
  RefreshMarkersOf(place);
  RefreshFreeGaragePlace();
}

void CarManagerV2::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("garages", garages);
  f("showRooms", showRooms);
  f("testDriveMission", testDriveMission);
}
