/*
 * Does the Vector3 work that turns on lengths and angles: stepping, projecting, measuring angles
 * and turning one direction into another. SlerpUnclamped and RotateTowards split each input into a
 * unit direction and a length, change the two separately and multiply them back together. Both get
 * their plane of rotation from TurnDirection, which falls back on AnyPerpendicular when the two
 * directions leave that plane undefined. Inputs too short to have a direction move in a straight
 * line instead.
 */
#include "engine/math/vector3.h"

#include "engine/math/smooth_damp.h"

namespace engine {

namespace {

// Some unit vector perpendicular to the unit vector d.
Vector3 AnyPerpendicular(const Vector3& d) {
  Vector3 p = Vector3::Cross(d, Vector3::up);
  // The cross product vanishes when d lies along up, so right serves as the second choice; d
  // cannot be parallel to both.
  if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(d, Vector3::right);
  return p.normalized();
}

// Unit vector in the plane of the unit vectors from and to, perpendicular to from, on to's side.
Vector3 TurnDirection(const Vector3& from, const Vector3& to, float dot) {
  const Vector3 rel = to - from * dot;
  if (rel.sqrMagnitude() < 1e-12f) return AnyPerpendicular(from);
  return rel.normalized();
}

}  // namespace

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 diff = target - current;
  const float sq = diff.sqrMagnitude();
  // The zero test comes first because a negative delta, which moves away from target, skips the
  // second one and would divide by zero below.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  const float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
  const float sq = Dot(onNormal, onNormal);
  if (sq < Mathf::Epsilon) return zero;
  // Dividing by the squared length lets onNormal have any length: (3, 4, 5) on (0, 2, 0) gives 8 /
  // 4 = 2, hence (0, 4, 0).
  return onNormal * (Dot(vector, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
  return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
  // inNormal has to be a unit vector, since its length is not divided out.
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float ma = a.magnitude();
  const float mb = b.magnitude();
  if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
  const Vector3 da = a / ma;
  const Vector3 db = b / mb;
  const float dot = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
  const float theta = std::acos(dot);
  const float magnitude = ma + (mb - ma) * t;
  if (theta < 1e-5f) return LerpUnclamped(da, db, t).normalized() * magnitude;
  const float angle = theta * t;
  const Vector3 dir = da * std::cos(angle) + TurnDirection(da, db, dot) * std::sin(angle);
  return dir * magnitude;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float mc = current.magnitude();
  const float mt = target.magnitude();
  if (mc < 1e-6f || mt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  const Vector3 dc = current / mc;
  const Vector3 dt = target / mt;
  const float dot = Mathf::Clamp(Dot(dc, dt), -1.0f, 1.0f);
  const float theta = std::acos(dot);
  const float magnitude = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
  if (maxRadiansDelta >= theta) return dt * magnitude;
  // A negative step turns away and is held at the opposite direction: at 90 degrees from the
  // target, -10 radians becomes -90 degrees.
  const float step = Mathf::Max(maxRadiansDelta, theta - Mathf::PI);
  const Vector3 dir = dc * std::cos(step) + TurnDirection(dc, dt, dot) * std::sin(step);
  return dir.normalized() * magnitude;
}

}  // namespace engine
