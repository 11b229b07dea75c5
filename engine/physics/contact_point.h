#pragma once
// One point of a contact between two colliders, as seen by the receiver ("this").
#include "engine/math/vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
  Vector3 point;
  /// Points from the other collider towards this one.
  Vector3 normal;
  /// Negative when the shapes overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
