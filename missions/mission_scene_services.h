#pragma once
// What missions ask of the play-scene driver, which sits above them: the scene module installs
// these hooks at registration. With none installed there is no driver: no current car, and the
// calls do nothing.
#include <functional>

#include "ownership/car_manager_car.h"

class MissionSceneServices {
 public:
  struct Hooks {
    /// The driver's current car (empty record: none).
    std::function<CarManagerCar()> currentCar;
    /// The car before the current one becomes current again.
    std::function<void()> setPreviousCarAsCurrent;
    /// Leaves the service-station zones the player stood in.
    std::function<void()> exitFromServicesTriggers;
  };

  static void Install(Hooks hooks) { Slot() = std::move(hooks); }
  static void Uninstall() { Slot() = {}; }

  static CarManagerCar CurrentCar() { return Slot().currentCar ? Slot().currentCar() : CarManagerCar{}; }
  static void SetPreviousCarAsCurrent() {
    if (Slot().setPreviousCarAsCurrent) Slot().setPreviousCarAsCurrent();
  }
  static void ExitFromServicesTriggers() {
    if (Slot().exitFromServicesTriggers) Slot().exitFromServicesTriggers();
  }

 private:
  static Hooks& Slot() {
    static Hooks hooks;
    return hooks;
  }
};
