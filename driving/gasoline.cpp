/*
 * Moves a car's fuel level between the stored data, the running engine and the refuelling calls.
 * Enabling loads the level and disabling writes it back; in between, FixedUpdate burns fuel,
 * raises onGasolineUpdate and lets RefreshEngineState stop or restart the engine. That happens
 * while the car can be controlled; otherwise its tank, if it has one, is polled for the pistol.
 * Static tanks skip loading and storing but still burn.
 */
#include "driving/gasoline.h"

#include <cmath>
#include <limits>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/game_timer.h"
#include "core/global_audio_system.h"
#include "core/string_extensions.h"
#include "driving/tank.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/math/mathf.h"
#include "engine/platform/analytics.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"

namespace {
// The remote multiplier is read once per world, at the first tank that needs it.
struct RemoteModifierCache {
  // A negative value means not read yet. RemoteModifier replaces it with a finite value of 0 or
  // more, so the read is not repeated; a remote 0 is kept and stops the burn.
  float value = std::numeric_limits<float>::lowest();
};

float ReadRemoteModifier() { return engine::Analytics::Current().RemoteFloat(Gasoline::REMOTE_GASOLINE_TAG, 1); }
}  // namespace

void Gasoline::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("isStaticGasoline", isStaticGasoline);
  f("useSpeed", useSpeed);
  f("capacity", capacity);
  f("gasoline", gasoline);
  // A car placed in a scene names itself; a spawned car is named by its creator.
  f("carId", carId);
}

float Gasoline::RemoteModifier() {
  float& value = engine::WorldLocal<RemoteModifierCache>().value;
  if (value < 0) {
    value = ReadRemoteModifier();
    // A negative multiplier would fill the tank while driving.
    if (!(value >= 0) || !std::isfinite(value)) {
      engine::Debug::LogWarning("Remote value {0} is {1}; using 1", REMOTE_GASOLINE_TAG, value);
      value = 1;
    }
  }
  return value;
}

void Gasoline::Awake() {
  RemoteModifier();
  car.Reset(GetComponent<Vexa_CarControllerV3>());
  engineRunning = car && car->engineRunning() && car->canControl;
  gasTank.Reset(GetComponentInChildren<Tank>());
}

void Gasoline::OnEnable() { Load(); }
void Gasoline::OnDisable() { Save(); }

std::string Gasoline::GasolineKey(std::string_view id) {
  return StringExtensions::GetStableHashString(engine::Format(GASOLINE_FORMAT, id));
}

void Gasoline::Load() {
  loadedId_ = carId;
  if (isStaticGasoline) return;
  gasoline = engine::Mathf::Clamp01(GameData::GetFloat(GasolineKey(carId), DEFAULT_VALUE));
}

void Gasoline::FollowCarId() {
  if (carId != loadedId_) Load();
}

void Gasoline::Save() {
  // If the id went from a to b, b's level is loaded first, so b gets its own level back and not
  // a's.
  FollowCarId();
  if (isStaticGasoline) return;
  GameData::SetFloat(GasolineKey(carId), gasoline);
}

void Gasoline::Refuel(float value) {
  AddGas(value);
  // The level has to be in GameData before GameSaveManager::Save is called, or the game save would
  // miss the new fuel.
  Save();
  if (GlobalAudioSystemConfig* audio = GlobalAudioSystem::Config())
    GlobalAudioSystem::PlayGuiSound(audio->refuelClip, audio->refuelVolume);
  GameSaveManager::Save(false);
}

void Gasoline::AddGas(float value) { gasoline = engine::Mathf::Clamp01(gasoline + value); }

// At level 0.75 a capacity of 30 gives 7.5 and so 8, while a capacity of 10 gives 2.5 and so 2.
int Gasoline::CalculateFueldNeeded() const { return engine::Mathf::RoundToInt((1 - gasoline) * capacity); }

float Gasoline::CalculateCurrentNormalConsumptionValue() const {
  const float rpm = car ? car->RpmDot() : 0.0f;
  // With the default useSpeed of 0.0001 this is 0.00003 per second at RpmDot 0 and 0.00017 at
  // RpmDot 1.
  return useSpeed * engine::Mathf::Lerp(MIN_CONSUMPTION, MAX_CONSUMPTION, rpm);
}

float Gasoline::CalculateCurrentConsumptionValue() const { return CalculateCurrentNormalConsumptionValue() * capacity; }

float Gasoline::CalculateConsumptionValue() const { return capacity * useSpeed; }

engine::Transform* Gasoline::GetPistolPosition(const engine::Transform* pistol) const {
  return gasTank ? gasTank->PistolPosition(pistol) : nullptr;
}

void Gasoline::ClearGasoline(std::string_view id) { GameData::DeleteKey(GasolineKey(id)); }

Tank* Gasoline::GasTank() const { return gasTank.Get(); }
void Gasoline::SetGasTank(Tank* tank) { gasTank.Reset(tank); }
Vexa_CarControllerV3* Gasoline::Car() const { return car.Get(); }
EngineType Gasoline::GetEngineType() const { return car ? car->engineType : EngineType::Petrol; }

void Gasoline::FixedUpdate() {
  FollowCarId();
  if (!car) return;
  if (car->canControl) {
    if (car->engineRunning()) {
      gasoline -= engine::Time::deltaTime() * CalculateCurrentNormalConsumptionValue() * RemoteModifier();
      // Raised before RefreshEngineState, so listeners can see 0 or slightly less while the engine
      // still runs.
      onGasolineUpdate.Raise(gasoline);
    }
    RefreshEngineState();
  } else if (GameTimer::MediumUpdateInterfal() && gasTank) {
    gasTank->CheckPistol();
  }
}

// Needs a non-null car, which FixedUpdate has checked. The flag stays true after the player's own
// switch-off and is cleared here when the tank runs dry; once the level is above 0 again,
// StartEngine is tried every step until it returns true.
void Gasoline::RefreshEngineState() {
  if (gasoline <= 0) {
    if (car->engineRunning()) {
      car->KillEngine();
      engineRunning = false;
    }
    return;
  }
  if (car->engineRunning()) {
    // Remember an engine running under the driver's hands (started on getting in), so that
    // the player's own switch-off is not undone here.
    engineRunning = true;
  } else if (!engineRunning && car->StartEngine()) {
    engineRunning = true;
  }
}
