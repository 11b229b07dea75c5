#pragma once
// The driver of the play scene (work in progress: the interface first).
#include "driving/car_record.h"
#include "engine/object/behaviour.h"

class Vexa_EnterExitCar;

class GameController final : public engine::Behaviour {
 public:
  /// The current world's driver, or null.
  static GameController* Instance();

  /// The car the player drives or last drove; empty = none.
  CarRecord CurrentCar;
  /// The car before the current one; empty = none.
  CarRecord PreviousCar;

  bool IsPlayerInCar() const { return isPlayerInCar_; }
  bool IsPlayerGettingOut() const { return isPlayerGettingOut_; }

  static bool PlayerInCarSaved();
  static void SetPlayerInCarSaved(bool inCar);
  static float MaxReachedSpeed();
  static void SetMaxReachedSpeed(float speed);

  void ChangePlayerInCarState(bool inCar, Vexa_EnterExitCar* car, bool ignoreCameraTransaction);
  void SetPreviousCarAsCurrent();
  void ExitFromServicesTriggers();
  void RespawnCar();

  void OnRightBlinkerEnabled(bool enabled);
  void OnLeftBlinkerEnabled(bool enabled);
  void OnLightsEnabled(bool enabled);
  void OnEmergencyEnabled(bool enabled);
  void OnSirenEnabled(bool enabled);
  void OnHornEnabled(bool enabled);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool isPlayerInCar_ = false;
  bool isPlayerGettingOut_ = false;
};
