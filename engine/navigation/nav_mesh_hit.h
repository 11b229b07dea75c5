#pragma once
// The result of a navigation-mesh query (SamplePosition, Raycast).
#include "engine/math/vector3.h"

namespace engine {

struct NavMeshHit {
  Vector3 position = Vector3::positiveInfinity;
  Vector3 normal;
  float distance = 0;
  /// The area bit of the polygon at the position (1 << area).
  int mask = 0;
  bool hit = false;
};

}  // namespace engine
