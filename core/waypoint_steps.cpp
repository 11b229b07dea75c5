/*
 * Counts a route's points and places a mover on one of them. The caller passes in the count and
 * keeps the index within 0 to count - 1.
 */
#include "core/waypoint_steps.h"

#include "core/points.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"

int CountWaypoints(Points* route, bool& warned, const std::string& mover) {
  const int count = route ? static_cast<int>(route->points().size()) : 0;
  if (count == 0 && !warned) {
    warned = true;
    engine::Debug::LogWarning("{0}: no waypoints to move along", mover);
  }
  return count;
}

bool StandAtWaypoint(engine::Transform& mover, Points& route, int count, int index, engine::Vector3& target) {
  const auto& points = route.points();
  if (!points[static_cast<std::size_t>(index)]) return false;
  target = points[static_cast<std::size_t>(index)]->Position();
  mover.SetPosition(target);
  // Wraps at the end: with 4 points, index 3 faces point 0.
  if (auto& next = points[static_cast<std::size_t>((index + 1) % count)]) {
    const engine::Vector3 look = next->Position() - target;
    // A single-point route or coinciding points give no direction, so the rotation stays.
    if (look.sqrMagnitude() > 0) mover.SetRotation(engine::Quaternion::LookRotation(look));
  }
  return true;
}
