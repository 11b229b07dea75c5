#pragma once
// An object moved directly along waypoints at a set speed and turn rate (the ferry). Without
// isLoop it stops at the last point; a WaypointsSwitcher then hands the motion back to its main
// mover.
#include "core/points.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class Rigidbody;
}

class SimpleWaypointsMoveObject final : public engine::Behaviour {
 public:
  engine::Ref<Points> waypoints;
  /// Units per second.
  float speed = 10;
  /// Degrees per second.
  float angularSpeed = 10;
  bool isLoop = false;

  /// Raised when a non-looping mover comes back to point 0 (it then stops).
  engine::Event<> OnReachLastPoint;
  /// Raised with the index of the new target at each point reached.
  engine::Event<int> OnReachPoint;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// Takes the point as the target, moves there and looks at the next one.
  void SetWaypoint(int index);
  int waypoint() const { return waypoint_; }
  const engine::Vector3& target() const { return target_; }

 private:
  int Count();

  engine::Ref<engine::Rigidbody> rig_;
  int waypoint_ = 0;
  engine::Vector3 target_;
  bool missingLogged_ = false;
};
