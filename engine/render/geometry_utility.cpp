/*
 * Extracts six frustum planes from a projection matrix and tests boxes against them.
 */
#include "engine/render/geometry_utility.h"

#include <cmath>

#include "engine/render/camera.h"

namespace engine {
namespace {
// Divides the offset along with the normal so that plane distances come out in world units. A row
// without a direction gives a default plane.
Plane FromRow(const Vector4& r) {
  Vector3 n(r.x, r.y, r.z);
  float len = n.magnitude();
  if (len <= 0.0f) return Plane();
  Plane p;
  p.normal = n / len;
  p.distance = r.w / len;
  return p;
}
}  // namespace

// A clip-space point is inside while -w <= x <= w, so r3 + r0 bounds the left and r3 - r0 the
// right.
std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
  Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  return {FromRow(r3 + r0), FromRow(r3 - r0), FromRow(r3 + r1),
          FromRow(r3 - r1), FromRow(r3 + r2), FromRow(r3 - r2)};
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
  return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

bool GeometryUtility::InFrontOrTouching(const Plane& p, const Bounds& b) {
  // The box corner furthest along the normal decides.
  float reach = std::abs(p.normal.x) * b.extents.x + std::abs(p.normal.y) * b.extents.y +
                std::abs(p.normal.z) * b.extents.z;
  return p.GetDistanceToPoint(b.center) + reach >= 0.0f;
}

}  // namespace engine
