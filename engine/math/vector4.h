/*
 * Provides a four-float value type whose arithmetic treats w like the other components. Length,
 * normalising, distance and equality all rest on the sum of the four squares, so a large enough
 * difference in w alone makes two vectors unequal. What needs neither a square root nor an index
 * lookup is constexpr.
 */
#pragma once
// 4D vector of floats (matrix columns, homogeneous points, shader-style parameters).
#include <cmath>

#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
  /// w = 0.
  explicit constexpr Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

  // Only declared here, since the type is incomplete inside its own body; the constexpr
  // definitions follow the operators.
  static const Vector4 zero;
  static const Vector4 one;

  /// Drops w.
  constexpr Vector3 ToVector3() const { return Vector3(x, y, z); }

  /// Component by index (0..3); a bad index logs an error and gives x.
  float& operator[](int i) {
    // Indices 1 to 3 are settled first, so only 0 and bad values reach the last test; index 4 is
    // logged and then yields x, which a write would change.
    if (i == 1) return y;
    if (i == 2) return z;
    if (i == 3) return w;
    if (i != 0) detail::LogBadVectorIndex("Vector4", i);
    return x;
  }
  float operator[](int i) const {
    if (i == 1) return y;
    if (i == 2) return z;
    if (i == 3) return w;
    if (i != 0) detail::LogBadVectorIndex("Vector4", i);
    return x;
  }

  // w counts towards the length: (1, 1, 1, 1) has length 2.
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  /// Unit vector, or zero when the magnitude is 1e-5 or less.
  Vector4 normalized() const {
    const float m = magnitude();
    // The threshold also keeps the division away from zero.
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // t outside 0 to 1 extrapolates: from 1 to 3, t = 2 gives 5.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return Vector4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                   a.w + (b.w - a.w) * t);
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w);
  }
  static float Distance(const Vector4& a, const Vector4& b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
}
constexpr Vector4 operator-(const Vector4& a) { return Vector4(-a.x, -a.y, -a.z, -a.w); }
constexpr Vector4 operator*(const Vector4& a, float s) { return Vector4(a.x * s, a.y * s, a.z * s, a.w * s); }
constexpr Vector4 operator*(float s, const Vector4& a) { return Vector4(a.x * s, a.y * s, a.z * s, a.w * s); }
constexpr Vector4 operator/(const Vector4& a, float s) { return Vector4(a.x / s, a.y / s, a.z / s, a.w / s); }
// Equality is a distance test, so it is not transitive: steps of 0.8e-5 match their neighbours,
// but two steps, 1.6e-5, do not. That rules it out for hashing or sorting keys.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

// inline lets the source files that include this header share one definition.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
