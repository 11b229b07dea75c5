#pragma once
// The steps both waypoint movers take along their route: counting its points (a route with none
// is warned about once) and standing at a point facing the next one.
#include <string>

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}
class Points;

/// The route's number of points; with none (or no route) warns once, through `warned`, in the
/// mover's name.
int CountWaypoints(Points* route, bool& warned, const std::string& mover);
/// Puts the mover at point `index` of a route of `count` points, facing the next point, and gives
/// that point's position in `target`; false (nothing moved) when the point is missing.
bool StandAtWaypoint(engine::Transform& mover, Points& route, int count, int index, engine::Vector3& target);
