#pragma once
// The mission manager of the online scene: one online mission at a time, each linked to its
// screen, shown when online play starts, told the connection's events, and every 10 seconds in
// a room a repair pass (on the master client) over the races' shared records.
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "missions/base_mission_manager.h"
#include "online/i_online_missions.h"
#include "online/play/online_mission.h"

class MissionUI;
class OnlineFreeRideRace;

class OnlineMissionManager final : public BaseMissionManager<OnlineMission>, public IOnlineMissions {
 public:
  /// Seconds between repair passes.
  static constexpr float CHECK_PERIOD = 10;
  /// Hidden while the player is registered in an online mission; the speed-camera group is
  /// added at creation.
  std::vector<engine::Ref<engine::GameObject>> hideObjectsWhenRegistered;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

  /// Each mission gets the first screen of its exact type, else none.
  void SetUI(const std::vector<MissionUI*>& uis);
  void SetUIFrom(engine::GameObject& screens) override;
  void SetMissionsActive(bool isActive) override;
  void ShowMissions() override;
  void SetObjectsActive(bool isActive) override;
  void InitializeRacesUnder(engine::GameObject& root) override;
  void StartRaceCheck() override { OnJoinRoom(); }
  /// For a scene control: hides the objects of hideObjectsWhenRegistered.
  void OnRegisterToMission() { SetObjectsActive(false); }
  void OnJoinRoom();
  void OnPlayerDisconnected(const engine::net::NetPlayer& player) override;
  void OnNexoMasterClientSwitched(const engine::net::NetPlayer& newMasterClient) override;
  void OnCustomNexoRoomPropertiesChanged(const engine::net::Properties& changed, int sender) override;
  void OnNexoDisconnected() override;
  /// One repair pass over the given races (the routine runs it every CHECK_PERIOD seconds).
  static void RepairRaces(const std::vector<engine::Ref<OnlineFreeRideRace>>& races);

 private:
  engine::Routine CheckAndFixOnlineRaces();
  engine::RoutineHandle check_;
};
