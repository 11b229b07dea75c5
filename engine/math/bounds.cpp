/*
 * Computes with axis-aligned boxes stored as a centre and half-sizes. The queries and the growing
 * methods first turn the box into its low and high corners, and the growing methods for points and
 * boxes store the result through SetMinMax. Containment, overlap and clamping rely on extents that
 * are not negative.
 */
#include "engine/math/bounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Does not reorder its corners: lo must not exceed hi on any axis, or the extents turn negative.
// For lo 2 and hi 6 the half-size is 2 and the centre 4.
void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
  extents = (hi - lo) * 0.5f;
  center = lo + extents;
}

void Bounds::Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// Half the amount goes to each side: Expand(2) moves each face out by 1. A negative amount shrinks
// the box.
void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

// The faces count as inside.
bool Bounds::Contains(const Vector3& p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes overlap when their ranges overlap on all three axes; boxes that just touch count as
// intersecting.
bool Bounds::Intersects(const Bounds& o) const {
  Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
  Vector3 lo = min(), hi = max();
  // std::clamp requires lo <= hi. A point inside comes back unchanged, which is what makes
  // SqrDistance 0 there.
  return Vector3(std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z));
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  // The new half-sizes are the absolute matrix applied to the old ones.
  Vector3 c = m.MultiplyPoint3x4(center);
  Vector3 e;
  for (int row = 0; row < 3; ++row) {
    float v = 0;
    // Absolute values keep rotated axes from cancelling out. A 45 degree turn about z of
    // half-sizes 1 gives 0.707 + 0.707 = 1.414 on x and y.
    for (int col = 0; col < 3; ++col) v += std::abs(m(row, col)) * extents[col];
    e[row] = v;
  }
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace engine
