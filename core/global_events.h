#pragma once
// The static event hub through which components of every subsystem signal each other without
// references. Each event has a raiser of the same name in upper camel case; a raiser calls the
// handlers bound when it began, in binding order, and does nothing when none is bound.
// Components bind when enabled and unbind when disabled (by identity: object and operation);
// the hub outlives scene switches, so a destroyed component that did not unbind stays bound.
// Handlers belong to the world that was current when they bound (engine::WorldEvent) and end
// with it, so two worlds in one process never hear each other.
#include <string>

#include "core/mission_result.h"
#include "engine/runtime/world_event.h"

class Vexa_EnterExitCar;
class Vexa_CarControllerV3;
class MusicPlayer;
class CarPart;
class BaseMission;

class GlobalEvents {
 public:
  /// How the car was refuelled.
  enum class RefuelType { GAS_STATION = 0, AD_VIDEO = 1, CANISTER = 2 };

  static inline engine::WorldEvent<bool, Vexa_EnterExitCar*> onPlayerInCarStateChanged;
  static inline engine::WorldEvent<Vexa_CarControllerV3*> onCarHorn;
  static inline engine::WorldEvent<MusicPlayer*, bool> onCarMusic;
  static inline engine::WorldEvent<CarPart*, Vexa_EnterExitCar*> onCarTrunk;
  static inline engine::WorldEvent<int> onQualityLevelChanged;
  static inline engine::WorldEvent<bool> onInteractiveUIVisible;
  static inline engine::WorldEvent<BaseMission*> onRestartPressed;
  static inline engine::WorldEvent<BaseMission*> onExitMissionPressed;
  static inline engine::WorldEvent<> onConnectMultiplayePressed;
  static inline engine::WorldEvent<> onDisconnectMultiplayerPressed;
  /// Argument: the build index of the scene.
  static inline engine::WorldEvent<int> onIntentToSwitchScene;
  static inline engine::WorldEvent<> onContinueGamePressed;
  static inline engine::WorldEvent<> onRespawnPressed;
  static inline engine::WorldEvent<> onDeadRestartPressed;
  static inline engine::WorldEvent<BaseMission*> onMissionStart;
  static inline engine::WorldEvent<BaseMission*, MissionResult> onMissionEnd;
  static inline engine::WorldEvent<RefuelType> onRefuel;
  /// Argument: the reason.
  static inline engine::WorldEvent<const std::string&> onPlayerArrested;
  static inline engine::WorldEvent<> onPlayerDrowned;
  /// Argument: the car id.
  static inline engine::WorldEvent<const std::string&> onDefaultCarSelected;
  static inline engine::WorldEvent<bool> onCarDamageFirst;
  static inline engine::WorldEvent<bool> onCarDamageChange;

  static void OnPlayerInCarStateChanged(bool playerInCar, Vexa_EnterExitCar* car);
  static void OnCarHorn(Vexa_CarControllerV3* car);
  static void OnCarMusic(MusicPlayer* player, bool isPlaying);
  static void OnCarTrunk(CarPart* part, Vexa_EnterExitCar* car);
  static void OnQualitylevelChanged(int level);
  static void SetInteractiveUIVisible(bool value);
  static void OnRestartPressed(BaseMission* mission);
  static void OnExitMissionPressed(BaseMission* mission);
  static void OnConnectMultiplayePressed();
  static void OnDisconnectMultiplayerPressed();
  static void OnIntentToSwitchScene(int scene);
  static void OnContinueGamePressed();
  static void OnRespawnPressed();
  static void OnDeadRestartPressed();
  static void OnMissionStart(BaseMission* mission);
  static void OnMissionEnd(BaseMission* mission, MissionResult result);
  static void OnRefuel(RefuelType type);
  static void OnPlayerArrested(const std::string& reason);
  static void OnPlayerDrowned();
  static void OnDefaultCarSelected(const std::string& carId);
  static void OnCarDamageFirst(bool enable);
  static void OnCarDamageChange(bool onEnable);

  /// Unbinds every handler of every event in the current world.
  static void ClearAll();
};
