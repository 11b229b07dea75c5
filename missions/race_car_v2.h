#pragma once
// One car's progress along a course: around a circuit of waypoints (waypoints and laps passed,
// distance covered) or toward a moving target it chases. Races rank their cars by it, the AI race
// driver steers toward its current waypoint, and in an online room the owner's copy streams its
// values to the others every network tick.
#include <string>

#include "engine/math/vector3.h"
#include "engine/net/network_stream.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine::net {
class NetworkView;
}

class Vexa_AIWaypointsContainer;

class RaceCarV2 : public engine::Behaviour, public engine::net::NetworkObserved {
 public:
  /// Metres: the chase target counts as reached within this distance.
  static constexpr float CHASE_PASS_DISTANCE = 3;

  enum class Type { CHASE = 0, WAYPOINTS = 1 };

  /// Who drives the car.
  struct PlayerConfig {
    /// The car's network view.
    engine::Ref<engine::net::NetworkView> nexoView;
    /// Shown on the car's name plate.
    std::string nickname;
  };

  /// What the car follows.
  Type type = Type::WAYPOINTS;
  /// The circuit.
  engine::Ref<Vexa_AIWaypointsContainer> waypoints;
  /// The chase target.
  engine::Ref<engine::Transform> chaseTransform;
  PlayerConfig playerConfig;
  /// Metres: the lengths of every waypoint-to-waypoint leg completed.
  float waypointPassedDistance = 0;
  /// Metres: the length of the current leg.
  float distanceToNextWaypoint = 0;
  /// The car and its new CurrentWaypoint, when a waypoint is passed.
  engine::Event<RaceCarV2*, int> onWaypointChanged;
  /// The car and the target's position, every physics step while the car is within reach of it.
  engine::Event<RaceCarV2*, engine::Vector3> onDestinationReached;
  /// The car's own transform, taken at creation.
  engine::Ref<engine::Transform> self;

  /// The car is driven on this device by the player's controls.
  bool ControlLocally() const { return controlLocally_; }
  /// Index of the waypoint the car is heading for.
  int CurrentWaypoint() const { return currentWaypoint_; }
  /// Metres from the car to its current target, as of the last physics step.
  float RemainingDistance() const { return remainingDistance_; }
  /// Set by the race; cleared when the component is enabled.
  bool Finished() const { return finished_; }
  void SetFinished(bool value) { finished_ = value; }
  /// Completed laps.
  int CurrentLap() const { return currentLap_; }
  /// The car's progress: legs completed + the current leg − what is left of it.
  float TotalPassedDistance() const { return waypointPassedDistance + distanceToNextWaypoint - remainingDistance_; }

  /// Back to the start: no laps, nothing passed, heading for waypoint 1 (modulo the circuit).
  void Reset();

  /// Writes RemainingDistance, waypointPassedDistance, distanceToNextWaypoint, CurrentWaypoint,
  /// CurrentLap and Finished in that order, or reads them back; a refused or unusable stream
  /// changes nothing.
  void OnNexoSerializeView(engine::net::NetworkStream& stream) override;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

 protected:
  /// Recomputes distanceToNextWaypoint for the current target.
  virtual void UpdateWaypointDistances();

  float remainingDistance_ = 0;

 private:
  /// Whether this device computes the values (offline, or the owner of the car's view).
  bool ComputesLocally() const;

  bool controlLocally_ = false;
  int currentWaypoint_ = 1;
  bool finished_ = false;
  int currentLap_ = 0;
};
