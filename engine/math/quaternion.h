#pragma once
// Rotation as a unit quaternion, in the engine's left-handed space (x right, y up, z forward).
// Angles at the API are degrees. Euler angles apply z, then x, then y (q = qY * qX * qZ).
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  /// Euler angles in degrees, each in [0, 360). Near x = +-90 (gimbal lock) z is 0 and y takes
  /// the whole turn about the vertical.
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  /// Angle in degrees and unit axis; identity gives 0 around +x.
  void ToAngleAxis(float& angle, Vector3& axis) const;

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// Unit quaternion; identity when the norm is (near) zero.
  static Quaternion Normalize(const Quaternion& q);
  static constexpr Quaternion Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n <= 0.0f) return Quaternion();
    return Quaternion(-q.x / n, -q.y / n, -q.z / n, q.w / n);
  }
  /// Angle in degrees between two rotations, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  /// Rotation of angle degrees around axis (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  /// Degrees; rotates around z, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  /// Rotation whose forward (+z) is along forward and whose up is as close to up as possible.
  /// Identity for a zero forward; when up is parallel to forward the shortest turn from +z is used.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
  /// Shortest rotation taking direction from to direction to.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  /// Spherical interpolation along the shorter arc; t clamped to [0,1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  /// Normalised linear interpolation along the shorter arc; t clamped to [0,1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  /// Turns from towards to by at most maxDegreesDelta (negative turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

/// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return Quaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                    a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                    a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                    a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

/// Rotates the vector.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 u(q.x, q.y, q.z);
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

/// Same rotation within float tolerance (q and -q compare unequal, as in the dot rule).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) > 0.999999f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

namespace detail {
/// Rotation whose matrix has the given orthonormal columns.
Quaternion QuaternionFromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);
}  // namespace detail

}  // namespace engine
