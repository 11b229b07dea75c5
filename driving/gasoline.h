#pragma once
// The fuel tank of a player's car: the level (a fraction 0..1 of the tank) burns while the engine
// runs, in proportion to engine speed; an empty tank stops the engine and fuel coming back starts
// it again. The level is kept in the saved game per car. Electric cars use the same model (the
// "fuel" is charge).
#include <string>
#include <string_view>

#include "driving/engine_type.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/event.h"

namespace engine {
class Transform;
}
class Tank;
class Vexa_CarControllerV3;

class Gasoline final : public engine::Behaviour {
 public:
  /// Level of a car never saved.
  static constexpr float DEFAULT_VALUE = 0.75f;
  static constexpr float MIN_CONSUMPTION = 0.3f;
  static constexpr float MAX_CONSUMPTION = 1.7f;
  /// Remote configuration value that multiplies every burn.
  static constexpr const char* REMOTE_GASOLINE_TAG = "gasoline_mod";
  /// Stored key of a car's level (stable-hashed), with the car id.
  static constexpr const char* GASOLINE_FORMAT = "{0}_gasoline";

  /// The level is neither loaded nor saved (cars that are not the player's own).
  bool isStaticGasoline = false;
  /// Burn in tank fractions per second at the reference engine speed; also the "empty"
  /// threshold of the displays.
  float useSpeed = 0.0001f;
  /// Litres or kWh shown to the player.
  float capacity = 30;
  /// The level, 0..1 (may dip just below 0 in the step that empties the tank).
  float gasoline = 1;
  /// Raised with the new level every physics step while fuel burns.
  engine::Event<float> onGasolineUpdate;
  /// Set by whoever creates the car; part of the stored key.
  std::string carId;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  /// Reads the stored level (clamped to 0..1, DEFAULT_VALUE when unsaved); nothing when static.
  void Load();
  /// Writes the level; nothing when static.
  void Save();
  /// Adds value (clamped into 0..1), stores it, plays the refuel sound and saves the game.
  void Refuel(float value);
  /// Adds value (clamped into 0..1) and nothing else (a gas station while pumping).
  void AddGas(float value);
  /// Units the player needs for a full tank: (1 - level) x capacity, rounded half to even.
  int CalculateFueldNeeded() const;
  /// useSpeed x lerp(MIN_CONSUMPTION, MAX_CONSUMPTION, the car's RpmDot).
  float CalculateCurrentNormalConsumptionValue() const;
  /// CalculateCurrentNormalConsumptionValue x capacity.
  float CalculateCurrentConsumptionValue() const;
  /// capacity x useSpeed.
  float CalculateConsumptionValue() const;
  /// Where a gas station's pistol goes in this car's tank; none without a tank.
  engine::Transform* GetPistolPosition(const engine::Transform* pistol) const;
  /// Deletes the stored level of that car.
  static void ClearGasoline(std::string_view id);
  /// The stored key of that car's level.
  static std::string GasolineKey(std::string_view id);

  /// The car's filler (the Tank among its children, found at creation).
  Tank* GasTank() const;
  void SetGasTank(Tank* tank);
  /// The car's controller; null when the component sits on no car.
  Vexa_CarControllerV3* Car() const;
  /// The engine type of the car (Petrol without a car).
  EngineType GetEngineType() const;
  /// Whether this component started the engine and believes it running.
  bool EngineRunning() const { return engineRunning; }

  /// The multiplier of every burn: the remote "gasoline_mod" read once per world (1 by
  /// default; a value below 0 counts as 1).
  static float RemoteModifier();

 private:
  void RefreshEngineState();
  /// A creator that names the car after it woke gets that car's stored level, instead of the
  /// level read for the old id being saved over it.
  void FollowCarId();

  engine::Ref<Vexa_CarControllerV3> car;
  engine::Ref<Tank> gasTank;
  bool engineRunning = false;
  std::string loadedId_;  // the car id the level was read for
};
