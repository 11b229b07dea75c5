/*
 * Stands between the room connection and the online missions: connection events are passed to each
 * mission in the list, screens are matched to missions by type, and chosen scene objects are
 * hidden or shown on request. Joining a room starts a routine that repeats RepairRaces until the
 * manager is disabled or another join restarts it. In each pass the master client corrects records
 * whose players or host are gone, and then every client drops its own stale entries.
 */
#include "online/play/online_mission_manager.h"

#include "city/speed_camera_trigger.h"
#include "engine/log/debug.h"
#include "engine/net/room_client.h"
#include "engine/runtime/world.h"
#include "missions/mission_ui.h"
#include "online/drivo_network.h"
#include "online/play/online_free_ride_race.h"

void OnlineMissionManager::Describe(engine::Fields& f) {
  BaseMissionManager::Describe(f);
  f("hideObjectsWhenRegistered", hideObjectsWhenRegistered);
}

void OnlineMissionManager::Awake() {
  // The speed cameras hide with their groups while the player is registered (a scene without
  // one hides nothing).
  for (SpeedCameraTrigger* camera : gameObject().world().FindObjectsOfType<SpeedCameraTrigger>(true))
    if (engine::Transform* parent = camera->transform().Parent()) hideObjectsWhenRegistered.emplace_back(&parent->gameObject());
}

void OnlineMissionManager::OnDisable() {
  BaseMissionManager::OnDisable();
  StopAllRoutines();
  // Cleared along with the routines, so the next OnJoinRoom does not try to stop one that has
  // already ended.
  check_ = {};
}

void OnlineMissionManager::SetUI(const std::vector<MissionUI*>& uis) {
  for (auto& mission : missions) {
    if (!mission) continue;
    // Reset first, so a mission without a matching screen ends with none instead of keeping one
    // from an earlier call.
    mission->ui.Reset();
    for (MissionUI* ui : uis)
      if (ui && mission->WantsUI(*ui)) {
        mission->ui.Reset(ui);
        break;
      }
  }
}

void OnlineMissionManager::SetUIFrom(engine::GameObject& screens) {
  std::vector<MissionUI*> uis = screens.GetComponentsInChildren<MissionUI>(true);
  SetUI(uis);
}

void OnlineMissionManager::SetMissionsActive(bool isActive) {
  for (auto& mission : missions)
    if (mission) mission->gameObject().SetActive(isActive);
}

void OnlineMissionManager::ShowMissions() {
  for (auto& mission : missions)
    if (mission) mission->ShowMission();
}

void OnlineMissionManager::SetObjectsActive(bool isActive) {
  for (auto& object : hideObjectsWhenRegistered)
    if (object) object->SetActive(isActive);
}

void OnlineMissionManager::InitializeRacesUnder(engine::GameObject& root) {
  std::vector<OnlineFreeRideRace*> races = root.GetComponentsInChildren<OnlineFreeRideRace>(false);
  OnlineFreeRideRace::InitializeRacesProperties(races);
}

void OnlineMissionManager::OnJoinRoom() {
  // Without this stop, a second join would leave two repair loops running.
  if (check_) StopRoutine(check_);
  check_ = StartRoutine(CheckAndFixOnlineRaces());
}

void OnlineMissionManager::OnPlayerDisconnected(const engine::net::NetPlayer& player) {
  for (auto& mission : missions)
    if (mission) mission->OnPlayerDisconnected(player);
}

void OnlineMissionManager::OnNexoMasterClientSwitched(const engine::net::NetPlayer& newMasterClient) {
  for (auto& mission : missions)
    if (mission) mission->OnNexoMasterClientSwitched(newMasterClient);
}

void OnlineMissionManager::OnCustomNexoRoomPropertiesChanged(const engine::net::Properties& changed, int sender) {
  for (auto& mission : missions)
    if (mission) mission->OnCustomNexoRoomPropertiesChanged(changed, sender);
}

void OnlineMissionManager::OnNexoDisconnected() {
  for (auto& mission : missions)
    if (mission) mission->OnNexoDisconnected();
}

void OnlineMissionManager::RepairRaces(const std::vector<engine::Ref<OnlineFreeRideRace>>& races) {
  // Only the master client corrects other players' entries, which keeps clients from publishing
  // competing repairs.
  if (DrivoNetwork::Client().IsMasterClient()) {
    for (const auto& race : races) {
      if (!race) continue;
      OnlineMission::State& state = race->state;
      bool repaired = false;
      // A copy is walked because RemovePlayer erases from state.players, which would invalidate
      // the loop.
      const auto players = state.players;
      for (const auto& [actor, ready] : players) {
        if (DrivoNetwork::Client().FindPlayer(actor)) continue;
        // RemovePlayer leaves the host as it was, so it is cleared here. With players 3, 5 and 8
        // and host 3 gone, the host becomes -1 and two players remain, so the next check reports
        // the lost host.
        if (state.host == actor) state.host = -1;
        state.RemovePlayer(actor);
        repaired = true;
      }
      if (state.host == -1 && state.RegisteredCount() > 0) {
        race->OnRaceHostDisconnected();
        continue;
      }
      // Catches an absent host who is not in the player list and so was not met by the loop above.
      if (state.host != -1 && !DrivoNetwork::Client().FindPlayer(state.host)) {
        race->OnRaceHostDisconnected();
        continue;
      }
      // If the host was also the last player, the host is -1 and the count 0, so neither check
      // above applies and a started race is reset here.
      if (state.RegisteredCount() == 0 && state.started) {
        race->ResetRace();
      } else if (repaired) {
        engine::Debug::Log("Fix race {0}", race->missionID);
        race->RefreshGlobalRaceState(false);
      }
    }
  }
  // A record that lists the local player while this side is not registered: leave it with the
  // exit call, so that the host removes the stale entry.
  for (const auto& race : races)
    if (race && race->state.ContainsPlayer(race->PlayerID()) && !race->IsRegistered) race->ExitRace();
}

engine::Routine OnlineMissionManager::CheckAndFixOnlineRaces() {
  // The races are gathered once per routine; a later pass skips any whose reference has become
  // empty.
  std::vector<engine::Ref<OnlineFreeRideRace>> races;
  for (OnlineFreeRideRace* race : gameObject().GetComponentsInChildren<OnlineFreeRideRace>(false)) races.emplace_back(race);
  for (;;) {
    // The first pass runs before the first wait, so records are checked right after joining.
    RepairRaces(races);
    co_await engine::Wait::Seconds(CHECK_PERIOD);
  }
}
