#pragma once
// A collider's geometry in its own space, as the physics world builds it. Two equal values
// build the same shape, so the world rebuilds a body only when this changes.
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh, Wheel };
  Kind kind = Kind::Box;
  Vector3 center;
  /// Box: full size. Unused by the other kinds.
  Vector3 size;
  float radius = 0;
  /// Capsule: total height along its axis, caps included.
  float height = 0;
  /// Capsule axis: 0 = x, 1 = y, 2 = z.
  int direction = 1;
  /// Mesh: triangle soup in the collider's space and its edit count.
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;
  std::uint64_t meshVersion = 0;

  // Exact comparison: any edit rebuilds.
  static bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  bool operator==(const ColliderShape& o) const {
    return kind == o.kind && Same(center, o.center) && Same(size, o.size) && radius == o.radius && height == o.height &&
           direction == o.direction && vertices == o.vertices && triangles == o.triangles &&
           meshVersion == o.meshVersion;
  }
};

}  // namespace engine
