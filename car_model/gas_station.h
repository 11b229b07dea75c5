#pragma once
// A gas station of the city: the player stops the car on the marked place by a pump, puts the
// pump's pistol into the open filler, buys the missing fuel and watches it pump in; driving off
// with the pistol in tears the hose. The pump configuration follows the car's engine type. In the
// scene-wide online mode (online free ride, parking missions) the pistol step is skipped and the
// car is held while pumping.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "car_model/gas_station_config.h"
#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
}  // namespace engine
class CameraTargetV2;
class Gasoline;
class GasStationPlace;
class GasStationUI;
class InteractiveThumb;
class Vexa_CarControllerV3;
class Vexa_EnterExitCar;

class GasStation final : public TZ::Global::ColliderTrigger {
 public:
  /// Seconds to fill an empty tank: petrol, electric.
  static constexpr float REFILL_TIME = 5;
  static constexpr float CHARGE_TIME = 20;

  /// Price of one litre (or kWh).
  std::int32_t costPerLiter = 5000;
  engine::Ref<GasStationUI> ui;
  /// The stopping place (its GasStationTrigger), moved to the active configuration.
  engine::Ref<engine::Transform> trigger;
  /// Colliders that enter the station (the player's car).
  engine::LayerMask playerLayer{0};
  /// Colliders that count as a car on the stopping place.
  engine::LayerMask carLayer{~0};
  /// The station shows its own hint markers.
  bool showHelpTargets = true;
  /// Of the pistol and hose sounds.
  float volume = 1;
  /// No pistol step, car held while pumping.
  bool onlineMode = false;

  std::map<GasStationConfig::Type, engine::Ref<GasStationConfig>> gasStationConfigs;
  std::vector<engine::Ref<GasStationPlace>> places;
  engine::Ref<Gasoline> gasoline;
  std::int32_t RefuelCost = 0;
  CameraTargetV2* currentTarget = nullptr;
  engine::Ref<GasStationConfig> currentConfig;
  engine::Ref<GasStationPlace> place;
  std::vector<engine::Ref<Vexa_CarControllerV3>> carsAtGasStation;
  engine::Ref<Vexa_CarControllerV3> currentCar;

  bool CarInPlace = false;
  bool GasolineBought = false;
  bool Refuelling = false;
  bool Refueled = false;

  /// A car entered (true) or left (false) the stopping place.
  engine::Event<bool> onCarInPlaceStateChanged;
  /// The pistol was put into the car (true) or taken out (false).
  engine::Event<bool> onPistolStateChanged;
  /// A car drove off with the pistol in its filler (any station of the scene).
  static inline engine::WorldEvent<GasStation*> onHoseBroken;

  /// Sets every gas station of the scene to online mode (or back); stations made later follow it.
  static void SetOnlineMode(bool online);
  /// Whether the scene's stations are in online mode.
  static bool OnlineMode();
  /// The source of the running refuel, shared by all stations (none when idle).
  static engine::AudioSource* refuellingAudio();

  /// The hint texts of the current car's engine type, and the active pump's pistol button.
  static std::string PutPistolTargetText();
  static std::string GetPistolTargetText();
  InteractiveThumb* PistolThumb() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// The buy button: pays and starts pumping; a short balance opens the coins tab of the shop.
  void Refuel();
  void AbortRefuelling();
  /// RefuelCost = costPerLiter x the missing units, rounded half to even.
  void CalculateRefuelCost();
  void SetConfig(GasStationConfig::Type type);
  void SetCarAtGasStation(Vexa_CarControllerV3* car);
  void OnCarInPlace(bool inPlace);
  void OnHoseBroken();
  void SetPistolInteractable(bool interactable);
  void HidePistolTarget();
  void ShowGetPistolMessage(engine::Transform* pistol);
  void ShowPutPistolMesaage(engine::Transform* target);
  void OnPistolStateChanged(bool isPistolInCar);
  /// Whether the collider belongs to the player's current car's body (not a wheel, not a zone).
  static Vexa_CarControllerV3* CurrentCarBody(engine::Collider& other);

 private:
  engine::Routine RefuelRoutine();
  void OnRefuelStarted();
  void OnRefuelComplete();
  void OnRespawnPressed();
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void ShowTarget(engine::Transform& target, const std::string& text, bool preview);
  void EndRefuelAudio();
  std::vector<engine::Ref<engine::Collider>> inside_;
  Vexa_CarControllerV3* heldCar_ = nullptr;
};

