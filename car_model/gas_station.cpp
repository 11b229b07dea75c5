/*
 * Takes a car through a refuel: its colliders entering the zone select a pump configuration,
 * standing in place readies the pistol or the online purchase, and Refuel starts a routine that
 * fills the tank frame by frame while driving the sound and the UI. SetConfig sets currentConfig
 * and place together, and the later steps work on that pair. The online mode and the refuelling
 * sound belong to the world, so stations share them. Ending a refuel, whether by completion or by
 * a disable, must stop the sound and give back a car whose inputs were held.
 */
#include "car_model/gas_station.h"

#include <algorithm>
#include <cmath>

#include "car_model/gas_pistol.h"
#include "car_model/gas_station_place.h"
#include "car_model/gas_station_ui.h"
#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "core/utilities.h"
#include "driving/car_record.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline.h"
#include "driving/play_scene_services.h"
#include "driving/tank.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"
#include "ui/camera_target_manager.h"
#include "ui/ui_popup.h"

namespace {
// The mode and the running refuel's source are the scene's, not one station's: kept per world.
struct GasStationShared {
  bool online = false;
  engine::AudioSource* refuellingAudio = nullptr;
};
GasStationShared& Shared() { return engine::WorldLocal<GasStationShared>(); }

Vexa_CarControllerV3* PlayersCar() {
  const CarRecord* record = PlaySceneServices::CurrentCar();
  return record && *record ? record->controller.Get() : nullptr;
}

// Under the default rounding mode ties go to the even number: 22.5 becomes 22 and 23.5 becomes 24.
std::int32_t RoundHalfEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }
}  // namespace

void GasStation::SetOnlineMode(bool online) {
  // The shared flag is kept for stations that wake later; the loop below updates those that
  // already exist.
  Shared().online = online;
  if (!engine::World::TryCurrent()) return;
  for (GasStation* station : engine::World::Current().FindObjectsOfType<GasStation>(true)) station->onlineMode = online;
}

bool GasStation::OnlineMode() { return Shared().online; }

engine::AudioSource* GasStation::refuellingAudio() { return Shared().refuellingAudio; }

std::string GasStation::PutPistolTargetText() { return EngineUISettings::CurrentData().putPistolTargetID; }

std::string GasStation::GetPistolTargetText() { return EngineUISettings::CurrentData().getPistolTargetID; }

InteractiveThumb* GasStation::PistolThumb() const { return place ? place->pistolThumb.Get() : nullptr; }

void GasStation::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("costPerLiter", costPerLiter);
  f("ui", ui);
  f("trigger", trigger);
  f("playerLayer", playerLayer);
  f("carLayer", carLayer);
  f("showHelpTargets", showHelpTargets);
  f("volume", volume);
  f("onlineMode", onlineMode);
}

void GasStation::Awake() {
  ColliderTrigger::Awake();
  gasStationConfigs.clear();
  places.clear();
  for (GasStationConfig* config : GetComponentsInChildren<GasStationConfig>(true)) {
    gasStationConfigs[config->type] = config;
    GasStationPlace* pump = config->place.Get();
    // Several configurations may name the same pump, which is listed once so that the loops over
    // places treat it once.
    if (pump && std::none_of(places.begin(), places.end(), [&](const auto& p) { return p.Get() == pump; }))
      places.emplace_back(pump);
  }
  for (auto& p : places) p->station = this;
  if (trigger) trigger->gameObject().SetActive(false);
  // The shared mode can only switch this on; a station set online by its own field stays online
  // when the shared flag is false.
  if (OnlineMode()) onlineMode = true;
}

void GasStation::OnEnable() {
  if (OnlineMode()) onlineMode = true;
  // Selects a default pump before any car arrives, so place is normally set by the time the
  // pistols are locked below.
  SetConfig(GasStationConfig::Type::Right);
  GlobalEvents::onRespawnPressed.Subscribe(this, &GasStation::OnRespawnPressed);
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &GasStation::OnPlayerInCarStateChanged);
  SetPistolInteractable(false);
}

void GasStation::OnDisable() {
  GlobalEvents::onRespawnPressed.Unsubscribe(this, &GasStation::OnRespawnPressed);
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &GasStation::OnPlayerInCarStateChanged);
  carsAtGasStation.clear();
  inside_.clear();
  // Pumping cut short: the sound stops and a held car is given back.
  if (Refuelling) {
    Refuelling = false;
    EndRefuelAudio();
  }
  // Set only by an online refuel; without this the car would stay without inputs after the station
  // is disabled.
  if (heldCar_) {
    heldCar_->SetUseInputs(true);
    heldCar_ = nullptr;
  }
}

Vexa_CarControllerV3* GasStation::CurrentCarBody(engine::Collider& other) {
  // Wheels and trigger volumes do not count as the car's body.
  if (other.isTrigger || dynamic_cast<engine::WheelCollider*>(&other)) return nullptr;
  auto* car = other.GetComponentInParent<Vexa_CarControllerV3>();
  if (!car) return nullptr;  // the player on foot does not bring the car
  Vexa_CarControllerV3* current = PlayersCar();
  // When a current car record exists, only its own car is accepted; with no record at all, any car
  // is.
  if (PlaySceneServices::CurrentCar() && current != car) return nullptr;
  return car;
}

void GasStation::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (!TZ::Global::Utilities::IsMaskContainsLayer(playerLayer, other.gameObject().Layer())) return;
  Vexa_CarControllerV3* car = CurrentCarBody(other);
  if (!car) return;
  // A car can have several colliders, and only the first to enter announces it. This must be
  // worked out before the new collider is added, or it would find itself.
  const bool first = std::none_of(inside_.begin(), inside_.end(), [&](const auto& c) {
    return c && c->template GetComponentInParent<Vexa_CarControllerV3>() == car;
  });
  inside_.emplace_back(&other);
  if (first) SetCarAtGasStation(car);
}

void GasStation::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (!TZ::Global::Utilities::IsMaskContainsLayer(playerLayer, other.gameObject().Layer())) return;
  // Colliders that OnTriggerEnter turned away are not in the list, so their exit changes nothing.
  auto it = std::find_if(inside_.begin(), inside_.end(), [&](const auto& c) { return c.Get() == &other; });
  if (it == inside_.end()) return;
  inside_.erase(it);
  Vexa_CarControllerV3* car = other.GetComponentInParent<Vexa_CarControllerV3>();
  // If a car has two colliders inside, the first exit leaves it at the station and only the second
  // removes it.
  const bool last = std::none_of(inside_.begin(), inside_.end(), [&](const auto& c) {
    return c && c->template GetComponentInParent<Vexa_CarControllerV3>() == car;
  });
  if (!last) return;
  // References that have become null are swept out along with the leaving car.
  carsAtGasStation.erase(std::remove_if(carsAtGasStation.begin(), carsAtGasStation.end(),
                                        [&](const auto& c) { return !c || c.Get() == car; }),
                         carsAtGasStation.end());
  if (trigger) trigger->gameObject().SetActive(false);
  for (auto& p : places)
    if (p) p->DeactivateHose();
}

// Changing to a car that already stands in the zone brings no new trigger enter, so boarding it
// makes it the current car here.
void GasStation::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* enterExit) {
  if (!inCar || !enterExit) return;
  auto* car = enterExit->GetComponent<Vexa_CarControllerV3>();
  if (!car || car == currentCar.Get()) return;
  if (std::any_of(carsAtGasStation.begin(), carsAtGasStation.end(), [&](const auto& c) { return c.Get() == car; }))
    SetCarAtGasStation(car);
}

void GasStation::OnRespawnPressed() {
  for (auto& p : places) {
    if (!p) continue;
    p->Refresh();
    p->SetIsPistolInCar(false);
  }
}

void GasStation::SetConfig(GasStationConfig::Type type) {
  auto it = gasStationConfigs.find(type);
  // A station without this configuration keeps its previous pump, trigger position and
  // currentConfig.
  if (it == gasStationConfigs.end() || !it->second) return;
  currentConfig = it->second.Get();
  place = currentConfig->place.Get();
  currentConfig->Activate();
  if (trigger && currentConfig->triggerPosition)
    trigger->SetPositionAndRotation(currentConfig->triggerPosition->Position(), currentConfig->triggerPosition->Rotation());
}

void GasStation::SetCarAtGasStation(Vexa_CarControllerV3* car) {
  if (!car) return;
  // Comes first because everything below reads place, which this may switch to another pump.
  SetConfig(car->engineType == EngineType::Electric ? GasStationConfig::Type::Electric : GasStationConfig::Type::Right);
  const bool activePistolShown = place && place->pistol && place->pistol->gameObject().ActiveSelf();
  if (trigger) trigger->gameObject().SetActive(activePistolShown);
  for (auto& p : places) {
    // A pump whose pistol sits in a car is left alone, so a connected hose is not reset.
    if (!p || p->IsPistolInCar()) continue;
    p->Refresh();
    p->SetIsPistolInCar(false);
    p->RefreshHose();
  }
  // Overrides the choice above: the trigger is shown whenever the selected pump's pistol is not in
  // a car.
  if (place && !place->IsPistolInCar() && trigger) trigger->gameObject().SetActive(true);
  if (std::none_of(carsAtGasStation.begin(), carsAtGasStation.end(), [&](const auto& c) { return c.Get() == car; }))
    carsAtGasStation.emplace_back(car);
  currentCar = car;
}

void GasStation::OnCarInPlace(bool inPlace) {
  if (inPlace) {
    Refueled = false;
    const CarRecord* record = PlaySceneServices::CurrentCar();
    // The record's tank is preferred; the component on currentCar is looked up only when there is
    // no valid record.
    gasoline = record && *record ? record->gasoline.Get() : (currentCar ? currentCar->GetComponent<Gasoline>() : nullptr);
    const EngineType type = currentCar ? currentCar->engineType : EngineType::Petrol;
    if (ui) ui->Attach(this, type);
    // Online play skips carrying the pistol: the price is worked out first, then the UI is told as
    // if the pistol were already in the car.
    if (onlineMode && gasoline) {
      CalculateRefuelCost();
      if (ui) ui->OnPistolGotInCar();
    }
    if (showHelpTargets && !onlineMode && place && place->pistol) ShowTarget(place->pistol->transform(), PutPistolTargetText(), true);
    CarInPlace = true;
    SetPistolInteractable(true);
    onCarInPlaceStateChanged.Raise(true);
    return;
  }
  GasolineBought = false;
  HidePistolTarget();
  if (onlineMode && !Refueled && ui) ui->OnAbortRefuelling();
  // Leaving the spot with the pistol still in the car tears the hose off.
  if (place && place->IsPistolInCar()) OnHoseBroken();
  CarInPlace = false;
  // Asked again after the possible break above, so the result reflects the pump's state after it.
  SetPistolInteractable(place && place->IsPistolInCar());
  onCarInPlaceStateChanged.Raise(false);
}

void GasStation::OnHoseBroken() {
  // The sound takes the pistol's position before BreakHose runs on the pump.
  if (currentConfig && currentConfig->breakHoseClip && place && place->pistol)
    GlobalAudioSystem::PlayClipAtPoint(currentConfig->breakHoseClip, place->pistol->transform().Position(), volume);
  if (place) place->BreakHose();
  if (trigger) trigger->gameObject().SetActive(false);
  if (ui && ui->buyDialog) ui->buyDialog->Hide();
  onHoseBroken.Raise(this);
}

void GasStation::SetPistolInteractable(bool interactable) {
  // All pumps are locked first, so at most the selected one can end up interactable after a change
  // of configuration.
  for (auto& p : places)
    if (p) p->SetPistolInteractable(false);
  if (place) place->SetPistolInteractable(interactable);
}

void GasStation::ShowTarget(engine::Transform& target, const std::string& text, bool preview) {
  // Only one target handle is kept, so the old target is hidden before its handle is overwritten.
  HidePistolTarget();
  currentTarget = CameraTargetManager::ShowTarget(target, text, true, true, preview, nullptr, nullptr, true);
}

void GasStation::HidePistolTarget() {
  if (!currentTarget) return;
  CameraTargetManager::HideTarget(currentTarget);
  currentTarget = nullptr;
}

void GasStation::ShowGetPistolMessage(engine::Transform* pistol) {
  // Before the fill this leads to the purchase UI; after it, to the hint for taking the pistol
  // back.
  if (!Refueled) {
    if (ui) ui->OnPistolGotInCar();
  } else if (showHelpTargets && pistol) {
    ShowTarget(*pistol, GetPistolTargetText(), true);
  }
}

void GasStation::ShowPutPistolMesaage(engine::Transform* target) {
  if (!GasolineBought && CarInPlace && showHelpTargets && target) ShowTarget(*target, PutPistolTargetText(), true);
}

void GasStation::OnPistolStateChanged(bool isPistolInCar) { onPistolStateChanged.Raise(isPistolInCar); }

void GasStation::CalculateRefuelCost() {
  const float level = gasoline ? engine::Mathf::Clamp01(gasoline->gasoline) : 1.f;
  const float capacity = gasoline ? gasoline->capacity : 0.f;
  // Only the missing part is charged: level 0.25 of capacity 40 gives 30 liters times
  // costPerLiter. Without a tank the level counts as full and the cost is 0.
  RefuelCost = costPerLiter * RoundHalfEven((1 - level) * capacity);
}

void GasStation::AbortRefuelling() {
  if (place) place->AbortRefuelling();
}

void GasStation::Refuel() {
  // When the coins are refused, the coin shop opens and no refuel begins.
  if (!PlayerCoins::GetCoins(RefuelCost)) {
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
    return;
  }
  GasolineBought = true;
  StartRoutine(RefuelRoutine());
}

engine::Routine GasStation::RefuelRoutine() {
  const float startLevel = gasoline ? gasoline->gasoline : 1.f;
  const float startTime = engine::Time::time();
  const EngineType type = currentCar ? currentCar->engineType : EngineType::Petrol;
  const bool electric = type == EngineType::Electric;
  // Has to run before the loop, which tests the Refuelling flag set in it.
  OnRefuelStarted();
  float soundVolume = 0;
  while (Refuelling && gasoline && gasoline->gasoline < 1) {
    co_await engine::Wait::NextFrame();
    // The tank may have gone during the wait, so it is checked again before use.
    if (!gasoline) break;
    const float dt = engine::Time::deltaTime();
    const float level = gasoline->gasoline;
    if (!electric) {
      // The target volume follows the fill level. From a start of 0.2 it climbs from 0 to 1 by
      // level 0.25 and holds there; above 0.9 it falls again, to 0.5 at level 0.95. Within 0.1 of
      // the start the opening rise takes precedence over the closing fall.
      float target = 1;
      if (level < startLevel + 0.1f)
        target = engine::Mathf::InverseLerp(startLevel, startLevel + 0.05f, level);
      else if (level > 0.9f)
        target = engine::Mathf::InverseLerp(1, 0.9f, level);
      // Smooths the change: a frame of 0.02 seconds covers a tenth of the remaining gap. Electric
      // cars skip this block, so their volume stays at 0.
      soundVolume = engine::Mathf::Lerp(soundVolume, target, dt * 5);
    }
    if (engine::AudioSource* audio = refuellingAudio()) {
      audio->volume = soundVolume;
      audio->pitch = engine::Mathf::Lerp(0.75f, 1, soundVolume);
    }
    // Passes the share of a full fill that this frame covers, so the fill rate does not depend on
    // the frame rate.
    gasoline->AddGas(dt / (electric ? CHARGE_TIME : REFILL_TIME));
    if (ui) ui->RefreshRefuellingUI();
    // Repeated float additions can end a hair below 1, which already counts as full.
    if (engine::Mathf::Approximately(gasoline->gasoline, 1)) break;
  }
  OnRefuelComplete();
  engine::Debug::Log("Gas station: {0} filled from {1:0.00} to {2:0.00} for {3} coins in {4:0.0} s",
                     currentCar ? currentCar->gameObject().Name() : std::string("?"), startLevel,
                     gasoline ? gasoline->gasoline : 0.f, RefuelCost, engine::Time::time() - startTime);
}

void GasStation::OnRefuelStarted() {
  Refuelling = true;
  if (ui) ui->OnRefuelStarted();
  // The world keeps one refuelling source, so a running one is ended before its pointer is
  // replaced.
  EndRefuelAudio();
  if (place) {
    if (engine::AudioSource* audio = place->CreateRefuelAudio()) {
      audio->loop = true;
      audio->clip = currentConfig ? currentConfig->refuellingClip : nullptr;
      // Silent and at low pitch, matching the routine's starting values, so the sound fades in
      // without a jump.
      audio->volume = 0;
      audio->pitch = 0.75f;
      audio->Play();
      Shared().refuellingAudio = audio;
    }
  }
  if (onlineMode && currentCar) {
    currentCar->SetUseInputs(false);
    // Remembers the very car whose inputs were taken, since currentCar may change before they are
    // given back.
    heldCar_ = currentCar.Get();
  }
}

void GasStation::EndRefuelAudio() {
  engine::AudioSource* audio = Shared().refuellingAudio;
  // With no sound running this does nothing, so it can be called both before a start and at every
  // end.
  if (!audio) return;
  audio->Stop();
  audio->clip = nullptr;
  audio->loop = false;
  GlobalAudioSystem::DestroyAudioSource(audio);
  // Cleared so that refuellingAudio no longer hands out the destroyed source.
  Shared().refuellingAudio = nullptr;
}

void GasStation::OnRefuelComplete() {
  Refuelling = false;
  if (ui) ui->OnRefuelComplete();
  // Only offline does the player have a pistol to take back, so only there is it unlocked and
  // pointed out.
  if (!onlineMode) {
    if (showHelpTargets && place && place->pistol) ShowTarget(place->pistol->transform(), GetPistolTargetText(), false);
    SetPistolInteractable(true);
  }
  EndRefuelAudio();
  // From here ShowGetPistolMessage gives the return hint, and leaving the spot online no longer
  // counts as an abort.
  Refueled = true;
  // The new level is saved before the refuel event goes out.
  if (gasoline) gasoline->Save();
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::GAS_STATION);
  if (heldCar_) {
    heldCar_->SetUseInputs(true);
    heldCar_ = nullptr;
  }
}
