#pragma once
// What driving/ asks of the play-scene driver, which sits above it: the driver installs these
// hooks at registration. With none installed there is no driver: the calls do nothing and the
// on-foot player is none.
#include <functional>

namespace engine {
class Transform;
}
class CarRecord;
class Vexa_EnterExitCar;

class PlaySceneServices {
 public:
  /// Gets the player into (inCar) or out of car, with or without the camera glide.
  using ChangePlayerInCarStateFn = std::function<void(bool inCar, Vexa_EnterExitCar* car, bool ignoreCameraTransaction)>;
  /// The transform of the current world's on-foot player, or null when there is none.
  using PlayerFn = std::function<engine::Transform*()>;
  /// The in-car display's car toggles, handled by the driver on the current car.
  enum class CarButton { RightBlinker, LeftBlinker, Lights, Emergency, Siren, Horn };
  using CarButtonFn = std::function<void(CarButton button, bool enabled)>;
  /// The record of the car the player drives or last drove, or null when there is none.
  using CurrentCarFn = std::function<const CarRecord*()>;

  struct Hooks {
    ChangePlayerInCarStateFn changePlayerInCarState = {};
    PlayerFn player = {};
    CarButtonFn carButtonChanged = {};
    /// Where the player is: the current car's transform while in a car, the body on foot.
    PlayerFn playerPoint = {};
    CurrentCarFn currentCar = {};
    /// Whether the player sits in a car, and whether the glide of getting in or out runs.
    std::function<bool()> isPlayerInCar = {};
    std::function<bool()> isPlayerGettingOut = {};
  };

  /// Replaces the installed hooks (an empty member leaves that service missing).
  static void Install(Hooks hooks) { Slot() = std::move(hooks); }
  /// Installs only the driver's car-toggle handler, keeping the other hooks.
  static void InstallCarButtons(CarButtonFn handler) { Slot().carButtonChanged = std::move(handler); }
  static void Uninstall() { Slot() = {}; }

  /// Whether a driver installed the in-car switch.
  static bool HasDriver() { return static_cast<bool>(Slot().changePlayerInCarState); }
  /// Asks the driver to switch; false (and nothing happens) without a driver.
  static bool ChangePlayerInCarState(bool inCar, Vexa_EnterExitCar* car, bool ignoreCameraTransaction) {
    if (!Slot().changePlayerInCarState) return false;
    Slot().changePlayerInCarState(inCar, car, ignoreCameraTransaction);
    return true;
  }
  /// The on-foot player's transform, or null.
  static engine::Transform* Player() { return Slot().player ? Slot().player() : nullptr; }
  /// The transform that stands for the player (the car while driving), or null without a driver.
  static engine::Transform* PlayerPoint() { return Slot().playerPoint ? Slot().playerPoint() : nullptr; }
  /// The current car's record, or null without a driver or a car.
  static const CarRecord* CurrentCar() { return Slot().currentCar ? Slot().currentCar() : nullptr; }
  /// Whether the player sits in a car; false without a driver.
  static bool IsPlayerInCar() { return Slot().isPlayerInCar && Slot().isPlayerInCar(); }
  /// Whether the player is getting into or out of a car; false without a driver.
  static bool IsPlayerGettingOut() { return Slot().isPlayerGettingOut && Slot().isPlayerGettingOut(); }
  /// Passes a car toggle to the driver; false (and nothing happens) without one.
  static bool CarButtonChanged(CarButton button, bool enabled) {
    if (!Slot().carButtonChanged) return false;
    Slot().carButtonChanged(button, enabled);
    return true;
  }

 private:
  static Hooks& Slot() {
    static Hooks hooks;
    return hooks;
  }
};
