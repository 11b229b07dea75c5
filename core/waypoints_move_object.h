#pragma once
// A body that travels a loop of waypoints pushed by forces (a boat on the lake): it steers its
// heading toward the current point, turns it only while it is seen (the heading jumps to the
// true one when it comes into view) and takes the next point within `speed` units.
#include "core/points.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Renderer;
class Rigidbody;
}  // namespace engine

class RenderVisibility;

class WaypointsMoveObject final : public engine::Behaviour {
 public:
  engine::Ref<Points> waypoints;
  float speed = 10;
  float angularSpeed = 10;
  /// Banks into turns.
  bool rotateZ = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  /// Takes the point as the target, moves there and looks at the next one.
  void SetWaypoint(int index);
  int waypoint() const { return waypoint_; }
  const engine::Vector3& target() const { return target_; }
  float distance() const { return distance_; }

 private:
  int Count();
  void OnVisibilityChanged(bool visible);

  engine::Ref<engine::Rigidbody> rig_;
  engine::Ref<engine::Renderer> r_;
  engine::Ref<RenderVisibility> rv_;
  int waypoint_ = 0;
  engine::Vector3 target_;
  float distance_ = 0;
  float directionAngle_ = 0;
  engine::Vector3 targetForward_, currentForward_;
  bool missingLogged_ = false;
};
