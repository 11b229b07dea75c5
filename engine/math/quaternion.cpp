/*
 * Builds, converts and blends rotations stored as quaternions. Directions and bases become
 * quaternions through FromToRotation and QuaternionFromBasis, with LookRotation choosing between
 * them, and the blends end in Normalize. Degenerate input such as a zero-length axis falls back to
 * a fixed result instead of dividing by almost nothing. Since q and -q are the same rotation, the
 * blending and angle code looks at the sign of the dot product first.
 */
#include "engine/math/quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kDeg = 57.295779513082320876798154814105;

Vector3 AnyPerpendicular(const Vector3& d) {
  Vector3 p = Vector3::Cross(d, Vector3::up);
  // The cross product vanishes when d is along up, so right serves as the second choice. The
  // threshold presumes a d of unit length.
  if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(d, Vector3::right);
  return p.normalized();
}

float WrapDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  // A tiny negative angle becomes just under 360 in double and can round to 360 as a float, which
  // would leave the range [0, 360).
  if (f >= 360.0f) f = 0.0f;
  return f;
}

}  // namespace

namespace detail {

Quaternion QuaternionFromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  // Columns of the rotation matrix are right, up, forward.
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // The columns must be orthonormal. The trace is then 4w² - 1, so a positive one means |w| > 0.5
  // and s = 4w is a sound divisor. The other branches take the largest diagonal entry for the same
  // reason: a half turn about x has diagonal (1, -1, -1), giving s = 4, x = 1 and w = 0.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = Quaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s);
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s);
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s);
  }
  return Quaternion::Normalize(q);
}

}  // namespace detail

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float n = std::sqrt(Dot(q, q));
  // Written as a negated comparison so that a NaN length also ends up as identity.
  if (!(n > 1e-12f) || !std::isfinite(n)) return identity;
  return Quaternion(q.x / n, q.y / n, q.z / n, q.w / n);
}

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (!(n > 1e-12)) return Vector3::zero;
  qx /= n; qy /= n; qz /= n; qw /= n;
  // Rotation matrix entries of R = Ry * Rx * Rz that the angles are read from.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // Here m10 and m11 are cos(x) times sin(z) and cos(z), so their length is |cos(x)|. Being
  // non-negative, it holds x to [-90, 90] before wrapping, where -30 becomes 330.
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  const double ex = std::atan2(-m12, cosX);
  double ey, ez;
  // Below this cos(x) the y and z terms are lost in float noise: fold z into y.
  if (cosX > 2.5e-4) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // With x at 90 only y - z can be recovered, so Euler(90, 30, 10) reads back as about (90, 20,
    // 0), which is the same rotation.
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  }
  return Vector3(WrapDegrees(ex * kDeg), WrapDegrees(ey * kDeg), WrapDegrees(ez * kDeg));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = normalized();
  // Rounding can push w slightly past 1, where acos returns NaN.
  const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
  const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
  // s is the sine of the half angle. Near zero the axis is undefined, so a fixed one is reported
  // with angle 0; this also turns a full 360 into 0.
  if (s < 1e-6f) {
    angle = 0.0f;
    axis = Vector3::right;
  } else {
    axis = Vector3(q.x / s, q.y / s, q.z / s);
  }
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal and keeps the result within [0, 180]. The cutoff
  // below reports angles under roughly 0.16 degrees as exactly 0, which RotateTowards relies on.
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  if (dot > 0.999999f) return 0.0f;
  return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const float m = axis.magnitude();
  if (!(m > 1e-6f)) return identity;
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  // Dividing by the length here lets the axis have any length above the threshold: 180 degrees
  // about (0, 2, 0) gives s = 0.5 and y = 1.
  const float s = std::sin(half) / m;
  return Quaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  const float hx = x * Mathf::Deg2Rad * 0.5f;
  const float hy = y * Mathf::Deg2Rad * 0.5f;
  const float hz = z * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  // The rightmost factor acts first: z, then x, then y. eulerAngles() reads its angles from the
  // same order, so the two must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const float fm = forward.magnitude();
  if (!(fm > 1e-6f)) return identity;
  const Vector3 f = forward / fm;
  Vector3 r = Vector3::Cross(up, f);
  const float rm = r.magnitude();
  // Forward and up are parallel or up is zero, so there is no right axis; the shortest turn onto f
  // is used and up is ignored.
  if (!(rm > 1e-6f)) return FromToRotation(Vector3::forward, f);
  r = r / rm;
  // Recomputed because the given up need not be perpendicular to f. Two perpendicular unit vectors
  // give a unit result.
  const Vector3 u = Vector3::Cross(f, r);
  return detail::QuaternionFromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const float fm = from.magnitude();
  const float tm = to.magnitude();
  if (!(fm > 1e-6f) || !(tm > 1e-6f)) return identity;
  const Vector3 a = from / fm;
  const Vector3 b = to / tm;
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-7f) return identity;
  // For opposite vectors the cross product and 1 + d both vanish, so a half turn about some
  // perpendicular axis is chosen.
  if (d <= -1.0f + 1e-6f) return AngleAxis(180.0f, AnyPerpendicular(a));
  const Vector3 c = Vector3::Cross(a, b);
  // This is the wanted quaternion times 2cos(half angle), and Normalize removes the factor. From x
  // to y gives (0, 0, 1, 1), then z = w = 0.7071.
  return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion to = b;
  float dot = Dot(a, b);
  if (dot < 0.0f) {
    // Negating b keeps its rotation but makes the blend follow the shorter arc.
    to = Quaternion(-b.x, -b.y, -b.z, -b.w);
    dot = -dot;
  }
  // For nearly equal rotations sinTheta approaches zero, and a straight blend is almost the same.
  if (dot > 0.9995f) return LerpUnclamped(a, to, t);
  const float theta = std::acos(Mathf::Min(dot, 1.0f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Normalize(Quaternion(wa * a.x + wb * to.x, wa * a.y + wb * to.y, wa * a.z + wb * to.z,
                              wa * a.w + wb * to.w));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t;
  const float wb = t * sign;
  return Normalize(Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                              wa * a.w + wb * b.w));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero and lands exactly on the target.
  if (angle == 0.0f) return to;
  // Only the upper end is limited, so the target is not passed: 30 of 90 degrees gives t = 1/3. A
  // negative delta gives a negative t and turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
