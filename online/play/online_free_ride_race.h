#pragma once
// A race of the online scene: the players of a room register at its start line through the
// race host, mark themselves ready, start together after a ready countdown and the three-step
// countdown, and race to the finish point for a stake of coins. The shared record is the
// mission's state in the room property named by its id; only the host changes it.
#include <set>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/sprite.h"
#include "missions/i_count_down_callback.h"
#include "online/play/online_mission.h"

namespace engine::net {
class NetworkView;
}
class GameController;
class OnlineFreeRideRaceTrigger;
class OnlineFreeRideRaceUI;
class RaceWaypoint;
class SpawnPoints;

class OnlineFreeRideRace final : public OnlineMission, public ICountDownCallback {
 public:
  /// Public; nothing in the race reads it.
  static constexpr float BACK_TIME = 10;
  /// Closer than this (metres) to the finish point counts as arrived.
  static constexpr float DISTANCE_TO_FINISH = 10;
  /// Seconds a player who left before the start waits before entering again (the screen's lock).
  static constexpr float LOCK_TIME_AFTER_EXIT = 60;
  /// The ready countdown, in seconds.
  static constexpr float READY_TIME_TO_START = 30;
  /// A registration request unanswered this long counts as declined.
  static constexpr float REGISTRATION_TIMEOUT = 15;

  int bet = 1000;
  /// The start places, in child order; their number caps the registrations.
  engine::Ref<SpawnPoints> spawn;
  int minPlayerToStart = 2;
  float maxRaceTime = 30;
  /// Active only while the local player is registered.
  engine::Ref<RaceWaypoint> finish;
  std::string finishTargetTextId;
  engine::Sprite* finishTargetSprite = nullptr;
  std::string backToStartTargetTextId;
  engine::Sprite* backToStartTargetSprite = nullptr;

  bool IsRegistered = false;
  bool InStartTrigger = false;
  /// Offered: no other online mission is running.
  bool IsShow = false;
  engine::Ref<OnlineFreeRideRaceTrigger> trigger;
  engine::Ref<GameController> gameController;
  engine::RoutineHandle readyCountdown;
  bool waitingForEnteringRace = false;
  bool hasEnteringPlayer = false;
  float readyTimer = READY_TIME_TO_START;

  /// The local player's registration changed.
  static inline engine::WorldEvent<OnlineFreeRideRace*, bool> onRegisteredStateChanged;
  /// The local player's run began (its countdown started).
  static inline engine::WorldEvent<OnlineFreeRideRace*> onRaceStarted;
  /// The result reached the local player.
  static inline engine::WorldEvent<OnlineFreeRideRace*, bool> onRaceFinished;

  int PlayerID() const;
  bool Ready() const { return state.Ready(PlayerID()); }
  int ReadyPlayersCount() const;
  bool NeededPlayerCountReady() const { return ReadyPlayersCount() >= minPlayerToStart; }
  bool IsHostUser() const;
  OnlineFreeRideRaceUI* RaceUI() const;
  /// The number of start places.
  int SpawnCount() const;

  /// The room's creator writes a fresh record of every race in one property change.
  static void InitializeRacesProperties(const std::vector<OnlineFreeRideRace*>& races);

  // The screen's controls.
  void RequestEnterRace();
  void ChangeReadyState(bool ready);
  void LeaveRace();
  // The start trigger.
  void OnRaceTriggerStateChanged(bool onTrigger);
  // The manager.
  void OnRaceHostDisconnected();
  void ResetRace();
  void RefreshGlobalRaceState(bool forward);
  void ExitRace();

  void StartMission() override;
  void FinishMission(MissionResult result) override;
  void RestartMission() override {}
  void HideMission() override;
  void ShowMission() override;
  bool WantsUI(const MissionUI& ui) const override;
  void OnPlayerDisconnected(const engine::net::NetPlayer& player) override;
  void OnNexoMasterClientSwitched(const engine::net::NetPlayer& newMasterClient) override;
  void OnNexoDisconnected() override;
  void OnCustomNexoRoomPropertiesChanged(const engine::net::Properties& changed, int sender) override;

  void OnCountdownStarted() override { StartMission(); }
  void OnCountdownUpdate(int) override {}
  void OnCountdownCompleted() override;
  void OnCountdownCancelled() override {}

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;

  /// The remote calls as they arrive (sender: the actor the server stamped).
  void RequestEnterRaceRPC(int userId, int sender);
  void OnPlayerRegisteredRPC(int userId, bool accepted, int spawnPlace, int sender);
  void OnPlayerReadyChangedRPC(int userId, bool ready, int sender);
  void StartRaceRPC(int sender);
  void FinishRaceRequestRPC(int userId, int sender);
  void OnRaceFinishedRPC(int winnerId, int sender);
  void RecieveBetFromOpponentRPC(int winnerId, int betValue, int sender);
  void OnPlayerExitRPC(int userId, int sender);
  void OnBecameNewHost(int newHost, int sender);

 private:
  engine::net::NetworkView* View() const;
  void Send(const std::string& method, bool toAll, std::vector<engine::net::RpcValue> args);
  /// The master client, a host of the current or the previous record, or the player itself.
  bool FromHost(int sender) const;
  void OnRaceStateUpdated();
  void OnRegisteredStateChanged(bool registered);
  void SpawnAndFreezePlayerCar(int index);
  void ReleasePlayerCar();
  void StartRace();
  void FinishRace();
  void SelectNewRaceHost();
  void HideFinishMarker();
  int FreeSpawnIndex() const;
  engine::Routine ReadyCountdown();
  engine::Routine RaceRun();
  engine::Routine DelayedStart(float delay);

  int previousHost_ = -1;
  /// The local countdown began in this registration (a published `started` does not count).
  bool countdownBegan_ = false;
  /// Registered players of the record the run started with: who may owe the local player.
  std::vector<int> runners_;
  /// Losers whose stake the local winner may still credit, once each.
  std::set<int> owedBy_;
  engine::RoutineHandle registrationTimeout_;
  engine::RoutineHandle raceRun_;
  engine::RoutineHandle delayedStart_;
};
