#pragma once
// What a ray or shape cast hit.
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  /// Index of the hit triangle on a MeshCollider, else -1.
  int triangleIndex = -1;

  /// The body of the hit collider (null for a static one).
  Rigidbody* rigidbody() const;
  /// The body's transform when there is a body, else the collider's.
  Transform* transform() const;
};

}  // namespace engine
