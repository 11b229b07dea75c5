/*
 * Sells a player's car inside a trigger zone. An entering car is matched to its catalogue entry
 * and priced, and the panel opens with that price and a verdict on whether the sale is allowed.
 * The answer returns through OnSellResult, which checks again and, on a yes, starts a routine that
 * pays, moves the player to another owned car and saves. The entry, body and price taken on
 * arrival outlast the car's leaving, because the routine reads them later; selling_ keeps new
 * arrivals from overwriting them meanwhile.
 */
#include "ownership/car_seller.h"

#include <cmath>

#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "car_model/tuning_controller.h"
#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "driving/gasoline.h"
#include "driving/odometer.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/net/network.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_seller_ui.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"

void CarSeller::Describe(engine::Fields& f) {
  f("ui", ui);
  f("spawnPoint", spawnPoint);
}

void CarSeller::Awake() {
  if (!ui) ui = engine::FindObjectOfType<CarSellerUI>(true);
}

void CarSeller::OnEnable() {
  // Starts from an empty zone: colliders still counted from before a disable would keep the next
  // car's first collider from registering as an arrival.
  isCarIn = false;
  carRigidbody.Reset();
  bodies_.Clear();
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarSeller::OnPlayerInCarStateChanged);
}

void CarSeller::OnDisable() {
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarSeller::OnPlayerInCarStateChanged);
  // A sale cut short by the disable does not reach its own reset, and a flag left true would turn
  // away later arrivals.
  selling_ = false;
}

CarManagerV2* CarSeller::Manager() { return engine::FindObjectOfType<CarManagerV2>(); }

engine::GameObject* CarSeller::CarObject() const { return carRigidbody ? &carRigidbody->gameObject() : nullptr; }

// ---- price ----

std::int32_t CarSeller::ResalePrice(std::int32_t total) {
  // The float product decides the ties: 15 gives exactly 4.5 and returns 4. Widened to double, 15
  // × 0.3f would stay just above 4.5 and return 5.
  const float share = static_cast<float>(total) * SELL_PRICE_MULTIPLIER;
  return static_cast<std::int32_t>(std::nearbyint(share));  // the default rounding: halves to even
}

// Adds up full prices per currency and applies the share once at the end, so each currency is
// rounded once. Two tiers of 100 coins on a 50 blueprint car total 200 and 50, and return 60 and
// 15.
CarSeller::FullPrice CarSeller::CalculateCarPrice(const CarState& car, const TuningController& tuning) {
  FullPrice total;
  if (const TuningConfig* config = tuning.config) {
    const TuningState& saved = tuning.savedState;
    CalculateTierPrice(total, saved.airSystemTear, config->airSystemConfigs);
    CalculateTierPrice(total, saved.brakesTear, config->brakeConfigs);
    CalculateTierPrice(total, saved.clutchTear, config->clutchConfigs);
    CalculateTierPrice(total, saved.cylindersTear, config->cylinderConfigs);
    CalculateTierPrice(total, saved.exhaustTear, config->exhaustConfigs);
    CalculateTierPrice(total, saved.fuelSystemTear, config->fuelSystemConfigs);
    CalculateTierPrice(total, saved.gearBoxTear, config->gearBoxConfigs);
    CalculateTierPrice(total, saved.pistonsTear, config->pistonConfigs);
    CalculateTierPrice(total, saved.turboTear, config->turboConfigs);
    CalculateTierPrice(total, saved.weightReduction, config->weightReductionConfigs);
  }
  if (car.lockType == LockType::MONEY) total.money += car.cost;
  else if (car.lockType == LockType::BLUEPRINTS) total.blueprints += car.cost;
  return {ResalePrice(total.money), ResalePrice(total.blueprints)};
}

CarSeller::FullPrice CarSeller::CalculateCarPrice() const {
  engine::GameObject* car = CarObject();
  if (!carState || !car) return {};
  if (auto* tuning = car->GetComponent<TuningController>()) return CalculateCarPrice(*carState, *tuning);
  FullPrice total;
  if (carState->lockType == LockType::MONEY) total.money = ResalePrice(carState->cost);
  else if (carState->lockType == LockType::BLUEPRINTS) total.blueprints = ResalePrice(carState->cost);
  return total;
}

int CarSeller::CalculateAvailableCarsCount() {
  const CarSettings* settings = CarSettings::Instance();
  if (!settings) return 0;
  int owned = 0;
  for (const CarState& car : settings->cars)
    if (car.Available()) ++owned;
  return owned;
}

// ---- arrival and leaving ----

void CarSeller::OnTriggerEnter(engine::Collider& other) {
  // OnTriggerExit skips the same colliders. The two conditions must match, or bodies_ would count
  // entries and exits unevenly.
  if (dynamic_cast<engine::WheelCollider*>(&other) || other.isTrigger) return;
  engine::Rigidbody* body = other.attachedRigidbody();
  // A car is several colliders: only its first one in counts.
  if (!body || !bodies_.Enter(other)) return;
  // A running sale still needs the car it is selling.
  if (isCarIn || selling_ || PlaySceneServices::IsPlayerGettingOut()) return;
  // The body is already counted here, so a car turned away is looked at again only after its
  // colliders have left and it comes back in.
  auto* holder = body->GetComponent<CarStateHolder>();
  auto* enterExit = body->GetComponent<Vexa_EnterExitCar>();
  if (!holder || !enterExit || !enterExit->isPlayerIn) return;
  // A sale destroys the car object but leaves carState set, so the pointer must lead into the
  // catalogue and not into the holder.
  const CarState* entry = CarSettings::FindCarById(holder->state.id);
  if (!entry) {
    engine::Debug::LogWarning("Car seller: {0} is no catalogue car", holder->state.id);
    return;
  }
  isCarIn = true;
  carRigidbody = body;
  carState = entry;
  calculatedPrice = CalculateCarPrice();
  canSell_ = CanSell();
  if (!ui) return;
  engine::Ref<CarSeller> self(this);
  ui->Show(*carState, calculatedPrice, canSell_, [self](bool sold) {
    if (self) self->OnSellResult(sold);
  });
}

void CarSeller::OnTriggerExit(engine::Collider& other) {
  if (dynamic_cast<engine::WheelCollider*>(&other) || other.isTrigger) return;
  // Only a body's last collider out counts.
  if (!bodies_.Exit(other)) return;
  if (carRigidbody && other.attachedRigidbody() == carRigidbody.Get()) CarOut();
}

void CarSeller::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar*) {
  if (!inCar) CarOut();
}

void CarSeller::CarOut() {
  // The flag drops before the panel closes, because closing can call straight back into
  // OnSellResult. A second call, such as getting out after driving out, finds it down and returns.
  const bool wasIn = isCarIn;
  isCarIn = false;
  if (!wasIn) return;
  // The car is kept: a sale behind the preloader still takes it away.
  if (ui) ui->Close();
}

// Runs on arrival for the panel's verdict and again on a yes, as the network state, ownership or
// garages may have changed in between. It tests in advance what DestroyCurrentCarAndDriveAnother
// will need.
bool CarSeller::CanSell() const {
  if (!carState) return false;
  const std::string& id = carState->id;
  // Online the car is a network object of the room: destroying it here would break every copy.
  if (engine::net::Network::IsConnected()) {
    engine::Debug::Log("Car seller: {0} cannot be sold while online", id);
    return false;
  }
  // The player must keep a car: with one owned entry the count is 1 and the sale is refused,
  // without a log line.
  if (CalculateAvailableCarsCount() <= 1 || !carState->IsAvailableToSell()) return false;
  if (!carState->Available()) {
    engine::Debug::LogWarning("Car seller: {0} is not owned", id);
    return false;
  }
  CarManagerV2* manager = Manager();
  GaragePlace* home = manager ? manager->FindPlaceOf(id) : nullptr;
  if (!home || !home->Garage()) {
    engine::Debug::LogWarning("Car seller: {0} has no garage place", id);
    return false;
  }
  const std::string next = FindAnotherCar(*home->Garage());
  GaragePlace* nextPlace = next.empty() ? nullptr : manager->FindPlaceOf(next);
  if (!nextPlace) {
    engine::Debug::LogWarning("Car seller: no next car with a garage place after {0}", id);
    return false;
  }
  // The next car's object exists with its record, or its place will spawn it.
  const auto record = manager->createdPlayerCars.find(next);
  const bool recorded = record != manager->createdPlayerCars.end() && record->second.gameObject;
  // The sale calls ShowCar only on a place that is not Spawned, so a Spawned place without a live
  // record would yield no car to drive.
  if (!recorded && nextPlace->Spawned) {
    engine::Debug::LogWarning("Car seller: the next car {0} has no car object", next);
    return false;
  }
  return true;
}

// ---- the sale ----

void CarSeller::OnSellResult(bool sold) {
  if (!PlaySceneServices::IsPlayerInCar() || PlaySceneServices::IsPlayerGettingOut()) return;
  // A refused yes becomes a no, and listeners still get their event. Testing canSell_ before
  // CanSell() avoids logging the same reason twice.
  if (sold && (selling_ || !isCarIn || !canSell_ || !CanSell())) {
    engine::Debug::LogWarning("Car seller: the sale of {0} was not offered", carState ? carState->id : "");
    sold = false;
  }
  onCarSellFinished.Raise(carState, sold);
  if (sold) StartRoutine(SellRoutine());
}

engine::Routine CarSeller::SellRoutine() {
  // Set before the first wait, so that a second yes or another car arriving during the fade is
  // refused.
  selling_ = true;
  const std::string id = carState->id;
  engine::Ref<GUIGroup> preloader(ui ? ui->preloader.Get() : nullptr);
  if (preloader) {
    preloader->Show();
    co_await engine::Wait::Seconds(preloader->fadeDuration);
  }
  SellCar();
  DestroyCurrentCarAndDriveAnother();
  co_await engine::Wait::NextFrame();
  // The car object is gone now, and with it what it stored on the way out.
  Odometer::ClearDistance(id);
  Gasoline::ClearGasoline(id);
  GameSaveManager::Save(true);
  co_await engine::Wait::NextFrame();
  if (preloader) preloader->Hide();
  selling_ = false;
}

void CarSeller::SellCar() {
  if (!carState) return;
  TuningController::ClearTuningState(carState->id);
  carState->SetAvailable(false);
  // Pays the amount worked out on arrival, the one the panel was given, and leaves a currency with
  // nothing due untouched.
  if (calculatedPrice.money != 0) PlayerCoins::AddCoins(calculatedPrice.money, true);
  if (calculatedPrice.blueprints != 0) PlayerBlueprints::AddBlueprints(calculatedPrice.blueprints, true);
}

std::string CarSeller::FindAnotherCar(Garage& garage) const {
  // CanSell asks while the sold car still holds its place, the sale asks after clearing it;
  // skipping the sold id gives both the same answer. A car from the catalogue loop may have no
  // place, so the callers check for that.
  const std::string sold = carState ? carState->id : std::string();
  for (const auto& place : garage.Places)
    if (place && !place->Free() && place->Car() != sold) return place->Car();
  if (const CarSettings* settings = CarSettings::Instance())
    for (const CarState& car : settings->cars)
      if (car.id != sold && car.Available()) return car.id;
  return {};
}

void CarSeller::DestroyCurrentCarAndDriveAnother() {
  CarManagerV2* manager = Manager();
  if (!manager || !carState) {
    engine::Debug::LogError("Car seller: no car manager to replace {0}", carState ? carState->id : "");
    return;
  }
  GaragePlace* home = manager->FindPlaceOf(carState->id);
  // Read before Clear, since the garage is reached through the place that the sold car occupies.
  Garage* garage = home ? home->Garage() : nullptr;
  if (home) home->Clear();
  const std::string next = garage ? FindAnotherCar(*garage) : std::string();
  GaragePlace* nextPlace = next.empty() ? nullptr : manager->FindPlaceOf(next);
  // The record is looked up after this call, because a place that has not spawned its car yet has
  // none to offer.
  if (nextPlace && !nextPlace->Spawned) nextPlace->ShowCar();
  CarManagerV2::Car* record = nextPlace ? manager->GetPlayerCar(next) : nullptr;
  if (!record || !record->gameObject) {
    // Refused before the sale; kept so that a broken scene leaves the player seated.
    engine::Debug::LogError("Car seller: no next car to drive after {0}", carState->id);
    return;
  }
  engine::GameObject& car = *record->gameObject;
  if (nextPlace->CarInPlace()) GaragePlace::OnExitPlace(next, &car, nextPlace);
  DestroySelledCar();
  GameState::SetCurrentCar(next);
  car.SetActive(true);
  if (spawnPoint) car.transform().SetPositionAndRotation(spawnPoint->Position(), spawnPoint->Rotation());
  // Sent last, when the next car is active and at the exit point. The seller's own handler ignores
  // it, as it reacts to leaving a car only.
  GlobalEvents::OnPlayerInCarStateChanged(true, car.GetComponent<Vexa_EnterExitCar>());
}

void CarSeller::DestroySelledCar() {
  if (engine::GameObject* car = CarObject()) {
    // The car camera may ride on the sold car: it stays where it is, in the scene.
    for (Vexa_Camera* camera : car->GetComponentsInChildren<Vexa_Camera>(true))
      camera->transform().SetParent(nullptr, true);
    engine::Destroy(car);
  }
  carRigidbody.Reset();
  isCarIn = false;
}
