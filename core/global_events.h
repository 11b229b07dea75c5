#pragma once
// The static event hub through which components of every subsystem signal each other without
// references. Each event has a raiser of the same name in upper camel case; a raiser calls the
// handlers bound when it began, in binding order, and does nothing when none is bound.
// Components bind when enabled and unbind when disabled (by identity: object and operation);
// the hub outlives scene switches, so a destroyed component that did not unbind stays bound.
#include <string>

#include "core/mission_result.h"
#include "engine/runtime/event.h"

class Vexa_EnterExitCar;
class Vexa_CarControllerV3;
class MusicPlayer;
class CarPart;
class BaseMission;

class GlobalEvents {
 public:
  /// How the car was refuelled.
  enum class RefuelType { GAS_STATION = 0, AD_VIDEO = 1, CANISTER = 2 };

  static inline engine::Event<bool, Vexa_EnterExitCar*> onPlayerInCarStateChanged;
  static inline engine::Event<Vexa_CarControllerV3*> onCarHorn;
  static inline engine::Event<MusicPlayer*, bool> onCarMusic;
  static inline engine::Event<CarPart*, Vexa_EnterExitCar*> onCarTrunk;
  static inline engine::Event<int> onQualityLevelChanged;
  static inline engine::Event<bool> onInteractiveUIVisible;
  static inline engine::Event<BaseMission*> onRestartPressed;
  static inline engine::Event<BaseMission*> onExitMissionPressed;
  static inline engine::Event<> onConnectMultiplayePressed;
  static inline engine::Event<> onDisconnectMultiplayerPressed;
  /// Argument: the build index of the scene.
  static inline engine::Event<int> onIntentToSwitchScene;
  static inline engine::Event<> onContinueGamePressed;
  static inline engine::Event<> onRespawnPressed;
  static inline engine::Event<> onDeadRestartPressed;
  static inline engine::Event<BaseMission*> onMissionStart;
  static inline engine::Event<BaseMission*, MissionResult> onMissionEnd;
  static inline engine::Event<RefuelType> onRefuel;
  /// Argument: the reason.
  static inline engine::Event<const std::string&> onPlayerArrested;
  static inline engine::Event<> onPlayerDrowned;
  /// Argument: the car id.
  static inline engine::Event<const std::string&> onDefaultCarSelected;
  static inline engine::Event<bool> onCarDamageFirst;
  static inline engine::Event<bool> onCarDamageChange;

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

  /// Unbinds every handler of every event (a fresh process; tests).
  static void ClearAll();
};
