#pragma once
// Frustum planes of cameras and projection matrices, and box-against-frustum tests.
#include <array>

#include "engine/math/matrix4x4.h"
#include "engine/math/bounds.h"
#include "engine/math/plane.h"

namespace engine {

class Camera;

class GeometryUtility {
 public:
  /// Left, right, bottom, top, near, far; normals point into the frustum.
  static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
  /// From a world-to-projection matrix (projection * worldToCamera).
  static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
  /// Whether the box is inside or touches every plane (conservative, as culling wants).
  template <class Planes>
  static bool TestPlanesAABB(const Planes& planes, const Bounds& bounds) {
    for (const Plane& p : planes)
      if (!InFrontOrTouching(p, bounds)) return false;
    return true;
  }

 private:
  static bool InFrontOrTouching(const Plane& plane, const Bounds& bounds);
};

}  // namespace engine
