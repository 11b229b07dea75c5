#pragma once
// An outlaw pursuit through a course of checkpoints, chased from the start: every police car
// stands at its spawn point and rolls slowly during the opening flight; two markers show the
// checkpoint to pass and the one after it; passing the last one wins.
#include "crime_missions/outlaw_pursuit.h"
#include "engine/object/ref.h"

namespace engine {
class Prefab;
}
class RaceCarV2;
class RaceWaypoint;
class Vexa_AIWaypointsContainer;

class CheckpointPursuitMission final : public OutlawPursuit {
 public:
  /// Map-marker scale of the current checkpoint's marker; the next one's is half of it.
  static constexpr float WAYPOINT_MARKER_SCALE = 0.7f;
  static constexpr float NEXT_WAYPOINT_MARKER_SCALE = 0.35f;
  /// Real seconds a returned marker waits in the pool.
  static constexpr float MARKER_CACHE_TIME = 10;

  /// The course: waypoint 0 is the start, the last one the finish.
  engine::Ref<Vexa_AIWaypointsContainer> waypoints;
  /// The checkpoint marker (a RaceWaypoint and a map marker).
  engine::Prefab* waypointPrefab = nullptr;

  // Run-time state.
  engine::Ref<RaceWaypoint> currentRaceWaypoint;
  engine::Ref<RaceWaypoint> nextRaceWaypoint;

  void Describe(engine::Fields& f) override;

  void OnPlayerCarCreated(CarManagerCar& playerCar) override;
  /// The mission car passed a checkpoint and now heads for `waypoint`.
  virtual void OnPlayerWaypointChanged(RaceCarV2* car, int waypoint);
  /// Places the two markers for the mission car's current waypoint.
  virtual void RefreshRaceWaypoints();
  /// A police car at every spawn point, in the points' order.
  void CreateOpponents();

 protected:
  engine::Routine FinishMissionCoroutine(MissionResult result) override;
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;

 private:
  /// A marker at waypoint index, finish image when it is the last one.
  void PlaceMarker(RaceWaypoint& marker, int index, bool current);
  void ReturnMarker(engine::Ref<RaceWaypoint>& marker);
};
