/*
 * FixedUpdate measures the vector to the target point and picks the next point on arrival; Update
 * blends the heading toward that vector and pushes the body along it. SetWaypoint puts the body on
 * its target, so with a positive speed the first FixedUpdate already moves on to the following
 * point.
 */
#include "core/waypoints_move_object.h"

#include "core/render_visibility.h"
#include "core/waypoint_steps.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"

void WaypointsMoveObject::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("waypoints", waypoints);
  f("speed", speed);
  f("angularSpeed", angularSpeed);
  f("rotateZ", rotateZ);
}

int WaypointsMoveObject::Count() {
  return CountWaypoints(waypoints.Get(), missingLogged_, gameObject().Name());
}

void WaypointsMoveObject::Awake() {
  rig_ = GetComponent<engine::Rigidbody>();
  r_ = GetComponentInChildren<engine::Renderer>();
  // Without a renderer it is never seen, so it keeps its heading's turn off and only pushes.
  if (!r_) engine::Debug::LogWarning("{0}: a mover without a renderer to watch", gameObject().Name());
  rv_ = RenderVisibility::Of(r_.Get());
}

void WaypointsMoveObject::OnEnable() {
  const int count = Count();
  if (count > 0) SetWaypoint(engine::Random::Range(0, count));
  if (rv_) rv_->onVisibilityChanged.Subscribe(this, &WaypointsMoveObject::OnVisibilityChanged);
}

void WaypointsMoveObject::OnDisable() {
  if (rv_) rv_->onVisibilityChanged.Unsubscribe(this, &WaypointsMoveObject::OnVisibilityChanged);
}

void WaypointsMoveObject::OnVisibilityChanged(bool visible) {
  if (visible) currentForward_ = targetForward_.normalized();
}

// When the chosen point is missing, the index still changes but target_ and the transform keep
// their values.
void WaypointsMoveObject::SetWaypoint(int index) {
  const int count = Count();
  if (count == 0) return;
  waypoint_ = index;
  StandAtWaypoint(transform(), *waypoints, count, index, target_);
}

void WaypointsMoveObject::Update() {
  if (!waypoints || !rig_) return;
  const float dt = engine::Time::deltaTime();
  // With angularSpeed 10, a frame of 0.02 s blends by 0.2; from 0.1 s up the heading snaps over at
  // once.
  const float t = engine::Mathf::Clamp01(dt * angularSpeed);
  currentForward_ = engine::Vector3::Lerp(currentForward_, targetForward_.normalized(), t);
  if (r_ && r_->IsVisible()) {
    // Opposite headings blended at 0.5 cancel to zero, which gives no direction to look along.
    if (currentForward_.sqrMagnitude() > 0)
      transform().SetRotation(engine::Quaternion::LookRotation(currentForward_));
    if (rotateZ) {
      // Zero when the target lies straight ahead, -90 when it is fully to the right and +90 fully
      // to the left.
      const float turn = engine::Vector3::Angle(targetForward_, transform().Right()) - 90;
      directionAngle_ = engine::Mathf::Lerp(directionAngle_, turn, t);
      const engine::Vector3 euler = transform().Rotation().eulerAngles();
      transform().SetRotation(engine::Quaternion::Euler(euler.x, euler.y, directionAngle_));
    }
  }
  // A unit heading at speed 10 and 0.02 s gives a force of 2000; a heading in mid-blend is shorter
  // and pushes less.
  rig_->AddForce(currentForward_ * dt * speed * 10000);
}

void WaypointsMoveObject::FixedUpdate() {
  if (!waypoints) return;
  const int count = static_cast<int>(waypoints->points().size());
  if (count == 0) return;
  targetForward_ = target_ - transform().Position();
  distance_ = targetForward_.magnitude();
  if (distance_ < speed) {
    waypoint_ = (waypoint_ + 1) % count;
    // A missing point leaves target_ alone, so a body still within range steps past it in the next
    // FixedUpdate.
    if (auto& next = waypoints->points()[static_cast<std::size_t>(waypoint_)]) target_ = next->Position();
  }
}
