/*
 * Moves an object along waypoints by writing its transform each frame, with the step and the turn
 * limited by speed and angularSpeed. waypoint_ is the index of the point being approached and
 * target_ is its position; Update advances both on arrival. Without isLoop the component disables
 * itself when the index wraps to 0.
 */
#include "core/simple_waypoints_move_object.h"

#include "core/waypoint_steps.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

void SimpleWaypointsMoveObject::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("waypoints", waypoints);
  f("speed", speed);
  f("angularSpeed", angularSpeed);
  f("isLoop", isLoop);
}

// The other methods dereference waypoints only after this returned more than zero.
int SimpleWaypointsMoveObject::Count() {
  return CountWaypoints(waypoints.Get(), missingLogged_, gameObject().Name());
}

void SimpleWaypointsMoveObject::Awake() {
  rig_ = GetComponent<engine::Rigidbody>();
  // Until SetWaypoint says otherwise the first point is the target, not the world's origin.
  if (Count() > 0 && waypoints->points()[0]) target_ = waypoints->points()[0]->Position();
}

void SimpleWaypointsMoveObject::OnEnable() {
  if (!rig_) return;
  rig_->SetVelocity(engine::Vector3::zero);
  rig_->SetAngularVelocity(engine::Vector3::zero);
}

void SimpleWaypointsMoveObject::SetWaypoint(int index) {
  const int count = Count();
  if (count == 0) return;
  waypoint_ = index;
  StandAtWaypoint(transform(), *waypoints, count, index, target_);
}

void SimpleWaypointsMoveObject::Update() {
  const int count = Count();
  if (count == 0) return;
  const float dt = engine::Time::deltaTime();
  // At speed 10 and a frame of 0.02 s the object moves at most 0.2 units.
  const engine::Vector3 position = engine::Vector3::MoveTowards(transform().Position(), target_, speed * dt);
  transform().SetPosition(position);
  const engine::Vector3 look = target_ - position;
  // On the target the vector is zero and gives no direction, so the rotation stays.
  if (look.sqrMagnitude() > 0)
    transform().SetRotation(engine::Quaternion::RotateTowards(
        transform().Rotation(), engine::Quaternion::LookRotation(look), angularSpeed * dt));
  if (position != target_) return;
  // With three points the index runs 0, 1, 2, 0. It wraps on arrival at the last point, so a
  // non-looping mover stops there and does not travel back.
  waypoint_ = (waypoint_ + 1) % count;
  // An empty slot leaves target_ unchanged, so the next frame counts as an arrival again and steps
  // past the slot.
  if (auto& next = waypoints->points()[static_cast<std::size_t>(waypoint_)]) target_ = next->Position();
  if (!isLoop && waypoint_ == 0) {
    OnReachLastPoint.Raise();
    SetEnabled(false);
  }
  OnReachPoint.Raise(waypoint_);
}
