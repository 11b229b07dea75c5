/*
 * Implements the matrix operations directly on the flat array m, where a step of 1 moves down a
 * column and a step of 4 moves along a row. Indexed accessors go through the BadIndex checks,
 * while the arithmetic addresses m with constants or bounded loops. The factory functions start
 * from a zero or identity matrix and fill in only the elements that differ, and TRS builds on
 * Rotate. The inverse and the determinant share the Minors helper and work in double, narrowing to
 * float at the end.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

#include "engine/log/debug.h"

namespace engine {

namespace {
// Returns true when the index is bad, after logging it, so a caller can leave in a single if.
bool BadIndex(int row, int col) {
  if (row >= 0 && row < 4 && col >= 0 && col < 4) return false;
  Debug::LogError("Matrix4x4 index ({0}, {1}) is out of range", row, col);
  return true;
}
bool BadIndex(int index, const char* what) {
  if (index >= 0 && index < 4) return false;
  Debug::LogError("Matrix4x4 {0} index {1} is out of range", what, index);
  return true;
}
}  // namespace

float& Matrix4x4::operator()(int row, int col) {
  // A reference must bind to a real element, so a write through a bad index lands in (0, 0).
  if (BadIndex(row, col)) return m[0];
  return m[col * 4 + row];
}

float Matrix4x4::operator()(int row, int col) const {
  if (BadIndex(row, col)) return m[0];
  return m[col * 4 + row];
}

Vector4 Matrix4x4::GetColumn(int i) const {
  if (BadIndex(i, "column")) return Vector4();
  return Vector4(m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]);
}

Vector4 Matrix4x4::GetRow(int i) const {
  if (BadIndex(i, "row")) return Vector4();
  return Vector4(m[i], m[4 + i], m[8 + i], m[12 + i]);
}

void Matrix4x4::SetColumn(int i, const Vector4& c) {
  if (BadIndex(i, "column")) return;
  m[i * 4] = c.x;
  m[i * 4 + 1] = c.y;
  m[i * 4 + 2] = c.z;
  m[i * 4 + 3] = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r) {
  if (BadIndex(i, "row")) return;
  m[i] = r.x;
  m[4 + i] = r.y;
  m[8 + i] = r.z;
  m[12 + i] = r.w;
}

namespace {
// The 2x2 minors of the top two rows (s) and of the bottom two rows (c), in double; the
// determinant and the inverse are both built from them.
struct Minors {
  // The suffix picks the column pair: 0 is (0,1), 1 is (0,2), 2 is (0,3), 3 is (1,2), 4 is (1,3)
  // and 5 is (2,3). Keep this declaration order, because inverse() unpacks the members by
  // position.
  double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
  // A is a callable taking (row, col). Its return type sets the precision of the products, so both
  // callers pass a lambda that widens to double.
  template <class A>
  explicit Minors(A a)
      : s0(a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1)),
        s1(a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2)),
        s2(a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3)),
        s3(a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2)),
        s4(a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3)),
        s5(a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)),
        c0(a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1)),
        c1(a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2)),
        c2(a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3)),
        c3(a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2)),
        c4(a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3)),
        c5(a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)) {}
  // Each top minor meets the bottom minor of the two remaining columns, as s0 over columns 0 and 1
  // meets c5 over 2 and 3. For the identity only s0 * c5 = 1 is nonzero.
  double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};
}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
  // Laplace expansion by 2x2 minors of the top two and bottom two rows, in double.
  auto a = [this](int r, int c) { return static_cast<double>(m[c * 4 + r]); };
  const Minors n(a);
  const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = n;
  const double det = n.Determinant();
  // Only an exact zero, an infinity or a NaN is rejected. A nearly singular matrix passes and
  // yields very large elements.
  if (det == 0.0 || !std::isfinite(det)) return zero;
  const double k = 1.0 / det;
  // The adjugate, indexed [row][col] and not yet divided by the determinant. Its first two columns
  // combine the top rows with the c minors, the last two the bottom rows with the s minors.
  const double inv[4][4] = {
      {(a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3), (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3),
       (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3), (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3)},
      {(-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1), (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1),
       (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1), (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1)},
      {(a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0), (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0),
       (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0), (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0)},
      {(-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0), (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0),
       (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0), (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0)}};
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r.m[col * 4 + row] = static_cast<float>(inv[row][col] * k);
  }
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r.m[col * 4 + row] = m[row * 4 + col];
  }
  return r;
}

float Matrix4x4::determinant() const {
  auto a = [this](int r, int c) { return static_cast<double>(m[c * 4 + r]); };
  return static_cast<float>(Minors(a).Determinant());
}

// Exact comparison, so a product that is the identity only up to rounding gives false.
bool Matrix4x4::isIdentity() const { return *this == identity; }

Quaternion Matrix4x4::rotation() const {
  // Normalizing the three axis columns divides out the scale, which QuaternionFromBasis needs
  // because it reads the entries as a pure rotation. An axis of zero length has no direction left,
  // hence the identity fallback below.
  const Vector3 r = Vector3(m[0], m[1], m[2]).normalized();
  const Vector3 u = Vector3(m[4], m[5], m[6]).normalized();
  const Vector3 f = Vector3(m[8], m[9], m[10]).normalized();
  if (r == Vector3::zero || u == Vector3::zero || f == Vector3::zero) return Quaternion::identity;
  return detail::QuaternionFromBasis(r, u, f);
}

// Lengths are never negative, so a mirrored axis loses its sign: Scale((-2, 1, 1)) reports 2 for
// x.
Vector3 Matrix4x4::lossyScale() const {
  return Vector3(Vector3(m[0], m[1], m[2]).magnitude(), Vector3(m[4], m[5], m[6]).magnitude(),
                 Vector3(m[8], m[9], m[10]).magnitude());
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // With w at zero there is no finite point to divide out, so the undivided coordinates are
  // returned. For an affine matrix w is 1 and the division changes nothing.
  if (w == 0.0f) return Vector3(x, y, z);
  return Vector3(x / w, y / w, z / w);
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return Vector3(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                 m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                 m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return Vector3(m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                 m[2] * v.x + m[6] * v.y + m[10] * v.z);
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 r = Rotate(rotation);
  // Scaling the columns of the rotation equals multiplying by a scale matrix on the right, so
  // scale acts along the local axes before the rotation. This gives Translate * Rotate * Scale
  // without two full products.
  for (int i = 0; i < 3; ++i) {
    r.m[i] *= scale.x;
    r.m[4 + i] *= scale.y;
    r.m[8 + i] *= scale.z;
  }
  r.m[12] = position.x;
  r.m[13] = position.y;
  r.m[14] = position.z;
  return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 r = identity;
  r.m[12] = v.x;
  r.m[13] = v.y;
  r.m[14] = v.z;
  return r;
}

// Expects a unit quaternion, as nothing here normalizes it. For a quarter turn about z, z = w =
// 0.7071, so zz and wz are both 1; then m[0] is 0, m[1] is 1, and the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r;
  r.m[0] = 1.0f - (yy + zz);
  r.m[1] = xy + wz;
  r.m[2] = xz - wy;
  r.m[4] = xy - wz;
  r.m[5] = 1.0f - (xx + zz);
  r.m[6] = yz + wx;
  r.m[8] = xz + wy;
  r.m[9] = yz - wx;
  r.m[10] = 1.0f - (xx + yy);
  // The matrix starts as all zeros, so this corner must be set or points would lose their
  // translation.
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
  Matrix4x4 r;
  r.m[0] = v.x;
  r.m[5] = v.y;
  r.m[10] = v.z;
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 r;
  r.m[0] = f / aspect;
  r.m[5] = f;
  // With near 1 and far 100, a point at z = -1 gets clip z = 101/99 - 200/99 = -1 and w = 1, hence
  // depth -1. At z = -100 it gets 100 over w = 100, hence 1. The two distances must differ, or
  // depth is zero.
  r.m[10] = (zFar + zNear) / depth;
  // Puts -z into w, so the later divide shrinks distant points; m[15] has to stay zero for this.
  r.m[11] = -1.0f;
  r.m[14] = 2.0f * zFar * zNear / depth;
  return r;
}

// Maps each range linearly to [-1, 1] and keeps w at 1. With left 0 and right 10, x = 10 becomes
// 10 * 0.2 - 1 = 1. Opposite bounds must differ, since their differences are divisors.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r;
  r.m[0] = 2.0f / (right - left);
  r.m[5] = 2.0f / (top - bottom);
  r.m[10] = -2.0f / (zFar - zNear);
  r.m[12] = -(right + left) / (right - left);
  r.m[13] = -(top + bottom) / (top - bottom);
  r.m[14] = -(zFar + zNear) / (zFar - zNear);
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float s = 0.0f;
      // Column col of the result is a applied to column col of b.
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[col * 4 + k];
      r.m[col * 4 + row] = s;
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return Vector4(a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
                 a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
                 a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
                 a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w);
}

// Follows float ==, so 0 and -0 match, while a matrix holding a NaN is unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (a.m[i] != b.m[i]) return false;
  }
  return true;
}

}  // namespace engine
