#pragma once
// A plane as a unit normal and the distance term d of dot(normal, x) + d = 0; the normal side is
// the positive side (frustum planes face inwards).
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  Plane(const Vector3& inNormal, const Vector3& inPoint)
      : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

  float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
  bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
};

}  // namespace engine
