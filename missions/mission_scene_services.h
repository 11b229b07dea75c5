#pragma once
// What missions ask of the play-scene driver, which sits above them: the scene module installs
// these hooks at registration. With none installed there is no driver: no current car, no
// screens, no car camera, and the calls do nothing.
#include <functional>

#include "ownership/car_manager_car.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine
class CarCanvas;
class FPSCanvas;

class MissionSceneServices {
 public:
  struct Hooks {
    /// The driver's current car (empty record: none).
    std::function<CarManagerCar()> currentCar;
    /// The driver's previous car, the one before the current (empty record: none).
    std::function<CarManagerCar()> previousCar;
    /// The car before the current one becomes current again.
    std::function<void()> setPreviousCarAsCurrent;
    /// Leaves the service-station zones the player stood in.
    std::function<void()> exitFromServicesTriggers;
    /// Whether the player sits in a car.
    std::function<bool()> isPlayerInCar;
    /// The car camera's transform, the car screen and the on-foot screen (null: none).
    std::function<engine::Transform*()> carCamera;
    std::function<CarCanvas*()> carCanvas;
    std::function<FPSCanvas*()> fpsCanvas;
    /// The driver itself, for routines that must outlive a mission's own stops.
    std::function<engine::Behaviour*()> routineHost;
  };

  static void Install(Hooks hooks) { Slot() = std::move(hooks); }
  static void Uninstall() { Slot() = {}; }

  static CarManagerCar CurrentCar() { return Slot().currentCar ? Slot().currentCar() : CarManagerCar{}; }
  static CarManagerCar PreviousCar() { return Slot().previousCar ? Slot().previousCar() : CarManagerCar{}; }
  static void SetPreviousCarAsCurrent() {
    if (Slot().setPreviousCarAsCurrent) Slot().setPreviousCarAsCurrent();
  }
  static void ExitFromServicesTriggers() {
    if (Slot().exitFromServicesTriggers) Slot().exitFromServicesTriggers();
  }
  static bool IsPlayerInCar() { return Slot().isPlayerInCar && Slot().isPlayerInCar(); }
  static engine::Transform* CarCamera() { return Slot().carCamera ? Slot().carCamera() : nullptr; }
  static CarCanvas* GetCarCanvas() { return Slot().carCanvas ? Slot().carCanvas() : nullptr; }
  static FPSCanvas* GetFPSCanvas() { return Slot().fpsCanvas ? Slot().fpsCanvas() : nullptr; }
  static engine::Behaviour* RoutineHost() { return Slot().routineHost ? Slot().routineHost() : nullptr; }

 private:
  static Hooks& Slot() {
    static Hooks hooks;
    return hooks;
  }
};
