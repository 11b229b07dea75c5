/*
 * Holds the Vector2 operations that need square roots, angles or logging, plus the index error
 * report.
 */
#include "engine/math/vector2.h"

#include "engine/log/debug.h"
#include "engine/math/smooth_damp.h"

namespace engine {

namespace detail {
void LogBadVectorIndex(const char* type, int index) {
  Debug::LogError("{0} index {1} is out of range", type, index);
}
}  // namespace detail

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  const Vector2 diff = target - current;
  const float sq = diff.sqrMagnitude();
  // Squaring loses the sign, so a negative step is tested separately; it moves away from the
  // target. Equal points return early to avoid dividing by zero.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // From (0,0) towards (3,4) with step 2: (0.6, 0.8) * 2 = (1.2, 1.6).
  return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine past 1, where acos gives NaN.
  const float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The 2D cross product gives the side: (1,0) to (0,1) yields 1, hence +90.
  const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
  // Expects a unit normal: (1,-1) against (0,1) gives (1,1).
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // currentVelocity is updated in place and must be kept between calls.
  return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
