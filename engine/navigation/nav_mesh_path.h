#pragma once
// A path over the navigation mesh as the corners of its straight line segments.
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class NavMeshPathStatus {
  PathComplete = 0,
  /// The path ends at the reachable point nearest the target.
  PathPartial = 1,
  PathInvalid = 2,
};

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void ClearCorners() { corners.clear(); }
  /// Sum of the lengths of the segments between the corners.
  float Length() const;
};

}  // namespace engine
