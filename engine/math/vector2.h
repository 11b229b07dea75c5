#pragma once
// 2D vector of floats. Equality is approximate (squared distance below ~1e-5 squared).
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector3;

namespace detail {
/// Logs an out-of-range component index; the accessor then falls back to the first component.
void LogBadVectorIndex(const char* type, int index);
}  // namespace detail

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  /// Drops z. Defined in vector3.h.
  explicit constexpr Vector2(const Vector3& v);

  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  /// Component by index (0 = x, 1 = y); a bad index logs an error and gives x.
  float& operator[](int i) {
    if (i == 1) return y;
    if (i != 0) detail::LogBadVectorIndex("Vector2", i);
    return x;
  }
  float operator[](int i) const {
    if (i == 1) return y;
    if (i != 0) detail::LogBadVectorIndex("Vector2", i);
    return x;
  }

  /// Adds z = 0. Defined in vector3.h.
  constexpr Vector3 ToVector3() const;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// Unit vector, or zero when the magnitude is 1e-5 or less.
  Vector2 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
  }
  void Normalize() { *this = normalized(); }
  void Scale(const Vector2& s) { x *= s.x; y *= s.y; }
  void Set(float nx, float ny) { x = nx; y = ny; }

  constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) {
    return Vector2(a.x - b.x, a.y - b.y).magnitude();
  }
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  }
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  /// Unsigned angle in degrees, in [0, 180].
  static float Angle(const Vector2& from, const Vector2& to);
  /// Angle in degrees, positive counter-clockwise, in [-180, 180].
  static float SignedAngle(const Vector2& from, const Vector2& to);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
  /// The vector rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(const Vector2& v) { return Vector2(-v.y, v.x); }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return Vector2(a.x * b.x, a.y * b.y);
  }
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
  }
  /// See Mathf::SmoothDamp; maxSpeed caps the speed (Mathf::Infinity for none).
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return Vector2(a.x + b.x, a.y + b.y); }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y); }
constexpr Vector2 operator-(const Vector2& a) { return Vector2(-a.x, -a.y); }
constexpr Vector2 operator*(const Vector2& a, float s) { return Vector2(a.x * s, a.y * s); }
constexpr Vector2 operator*(float s, const Vector2& a) { return Vector2(a.x * s, a.y * s); }
/// Componentwise product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return Vector2(a.x * b.x, a.y * b.y); }
constexpr Vector2 operator/(const Vector2& a, float s) { return Vector2(a.x / s, a.y / s); }
/// Componentwise quotient.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return Vector2(a.x / b.x, a.y / b.y); }
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
