/*
 * Runs a pursuit along a course of waypoints, with opponents created at the spawn points. The
 * player's car gets a RaceCarV2 that reports waypoint changes; each report moves the markers, and
 * index 0 ends the mission in success. Up to two pooled markers stand on the course, one at the
 * current waypoint and one at the next. They go back to the pool when the mission ends.
 */
#include "crime_missions/checkpoint_pursuit_mission.h"

#include <string>

#include "city/map_projectable.h"
#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "core/prefab_pool.h"
#include "core/spawn_points.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "missions/mission_ui.h"
#include "missions/race_car_v2.h"
#include "missions/race_waypoint.h"

void CheckpointPursuitMission::Describe(engine::Fields& f) {
  OutlawPursuit::Describe(f);
  f("waypoints", waypoints);
  f("waypointPrefab", waypointPrefab);
}

engine::Routine CheckpointPursuitMission::OnMissionStart() {
  // Checked before the base start, so a missing or too short course is cancelled before that start
  // runs or opponents are made.
  const int count = waypoints ? waypoints->Count() : 0;
  if (count < 2) {
    engine::Debug::LogWarning("Pursuit {0}: the course has {1} waypoints, at least 2 are needed: cancelled",
                              missionID, count);
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  co_await OutlawPursuit::OnMissionStart();
  CreateOpponents();
  SetOpponentsSpeed(OPPONENT_PREVIEW_SPEED);
}

void CheckpointPursuitMission::CreateOpponents() {
  if (!aiSpawnPoints) return;
  for (const engine::Ref<engine::Transform>& point : aiSpawnPoints->points())
    if (point) CreateOpponent(*point);
}

void CheckpointPursuitMission::OnPlayerCarCreated(CarManagerCar& playerCar) {
  OutlawPursuit::OnPlayerCarCreated(playerCar);
  if (!playerCar.gameObject) return;
  RaceCarV2& raceCar = playerCar.gameObject->AddComponent<RaceCarV2>();
  // Both records get the component, because RefreshRaceWaypoints later looks it up through
  // MissionPlayerCar.
  playerCar.raceCar.Reset(&raceCar);
  MissionPlayerCar.raceCar.Reset(&raceCar);
  raceCar.type = RaceCarV2::Type::WAYPOINTS;
  raceCar.waypoints = waypoints;
  raceCar.onWaypointChanged.Subscribe(this, &CheckpointPursuitMission::OnPlayerWaypointChanged);
  raceCar.Reset();
  RefreshRaceWaypoints();
}

void CheckpointPursuitMission::OnPlayerWaypointChanged(RaceCarV2* car, int waypoint) {
  if (!car) return;
  car->SetFinished(waypoint == 0);
  if (GlobalAudioSystemConfig* audio = GlobalAudioSystem::Config())
    GlobalAudioSystem::PlayGuiSound(audio->checkpointPassedClip, 0.9f);
  RefreshRaceWaypoints();
  Log("Waypoint changed " + std::to_string(waypoint));
  // Finishing comes last, after the sound and the markers have been handled for this waypoint.
  if (car->Finished()) FinishMission(MissionResult::SUCCESS);
}

void CheckpointPursuitMission::PlaceMarker(RaceWaypoint& marker, int index, bool current) {
  const int count = waypoints ? waypoints->Count() : 0;
  if (engine::Transform* place = waypoints ? waypoints->Get(index) : nullptr)
    marker.transform().SetPositionAndRotation(place->Position(), place->Rotation());
  // With 4 waypoints, index 3 is the finish (3 + 1 == 4) and shows the finish part instead of the
  // plain image. Each part is set on or off explicitly, because a marker is moved and reused with
  // its earlier look.
  const bool finish = index + 1 == count;
  if (marker.finish) marker.finish->SetEnabled(finish);
  if (marker.image) marker.image->SetEnabled(!finish);
  if (marker.triggerModel) marker.triggerModel->SetActive(current);
  if (auto* map = marker.GetComponentInChildren<MapProjectable>(true)) {
    map->markerScale = current ? WAYPOINT_MARKER_SCALE : NEXT_WAYPOINT_MARKER_SCALE;
    map->Refresh();
  }
}

// Empties the caller's reference as well, so returning the same marker twice does nothing the
// second time.
void CheckpointPursuitMission::ReturnMarker(engine::Ref<RaceWaypoint>& marker) {
  if (marker) PrefabPool::Destroy(waypointPrefab, &marker->gameObject(), MARKER_CACHE_TIME);
  marker.Reset();
}

namespace {
// Returns null when there is no copy or the copy lacks a RaceWaypoint; such a copy goes straight
// back to the pool instead of staying in the scene.
RaceWaypoint* TakeMarker(engine::Prefab* prefab, engine::Transform& root) {
  engine::GameObject* copy =
      PrefabPool::InstantiatePooledObj(prefab, engine::Vector3::zero, engine::Quaternion::identity, &root);
  if (!copy) return nullptr;
  RaceWaypoint* marker = copy->GetComponent<RaceWaypoint>();
  if (!marker) {
    engine::Debug::LogWarning("The checkpoint marker {0} has no RaceWaypoint", copy->Name());
    PrefabPool::Destroy(prefab, copy, CheckpointPursuitMission::MARKER_CACHE_TIME);
  }
  return marker;
}
}  // namespace

void CheckpointPursuitMission::RefreshRaceWaypoints() {
  if (!MissionPlayerCar.gameObject || !Started() || Finished() || !waypointPrefab) return;
  auto* raceCar = dynamic_cast<RaceCarV2*>(MissionPlayerCar.raceCar.Get());
  const int count = waypoints ? waypoints->Count() : 0;
  if (!raceCar || count <= 0) return;
  const int w = raceCar->CurrentWaypoint();
  if (w < 0) return;
  // The current marker is taken once and then only moved from waypoint to waypoint.
  if (!currentRaceWaypoint) currentRaceWaypoint.Reset(TakeMarker(waypointPrefab, transform()));
  if (!currentRaceWaypoint) return;
  PlaceMarker(*currentRaceWaypoint, w, true);
  // With 4 waypoints, w = 1 puts the markers at 1 and 2, while w = 3 leaves only the finish
  // marker, as nothing follows it.
  if (w + 1 == count) {
    ReturnMarker(nextRaceWaypoint);
    return;
  }
  engine::Ref<RaceWaypoint> previous = nextRaceWaypoint;
  // The new marker is taken before the old one is returned, so the pool cannot hand out the same
  // copy again.
  nextRaceWaypoint.Reset(TakeMarker(waypointPrefab, transform()));
  ReturnMarker(previous);
  if (nextRaceWaypoint) PlaceMarker(*nextRaceWaypoint, (w + 1) % count, false);
}

engine::Routine CheckpointPursuitMission::OnMissionEnd(MissionResult result) {
  RefreshRaceWaypoints();
  ReturnMarker(currentRaceWaypoint);
  ReturnMarker(nextRaceWaypoint);
  co_await OutlawPursuit::OnMissionEnd(result);
}

engine::Routine CheckpointPursuitMission::FinishMissionCoroutine(MissionResult result) {
  // The preloader covers the screen before the base finish begins; a restart skips it.
  if (!IsRestarting() && ui) co_await ui->ShowPreloaderAsync();
  co_await OutlawPursuit::FinishMissionCoroutine(result);
}
