#pragma once
// An axis-aligned box: the world extent of renderers and meshes, tested against camera frusta.
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  /// Half the size on each axis.
  Vector3 extents;

  constexpr Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  void SetSize(const Vector3& size) { extents = size * 0.5f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  /// Grows to take in the point or the box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  /// Grows the size by amount on every axis.
  void Expand(float amount);
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  /// Squared distance from the point to the box (0 inside).
  float SqrDistance(const Vector3& point) const;
  Vector3 ClosestPoint(const Vector3& point) const;

  /// The box around this box carried by a transform matrix (its eight corners).
  Bounds Transformed(const Matrix4x4& matrix) const;
};

bool operator==(const Bounds& a, const Bounds& b);
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine
