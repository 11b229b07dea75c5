/*
 * Tests the matrix type through its algebraic promises more than through stored numbers.
 * Transforms are compared with the same work done by quaternion and vector operations, inverses
 * are multiplied back to the identity, and projections are checked at corners of the view volume.
 * The two helpers compare with an absolute tolerance, because these results carry float rounding.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

void ExpectNearIdentity(const Matrix4x4& m, float tol = 1e-5f) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, tol) << r << "," << c;
  }
}

TEST(Matrix4x4, IsColumnMajor) {
  Matrix4x4 m = Matrix4x4::Translate(Vector3(1, 2, 3));
  EXPECT_EQ(m(0, 3), 1.0f);
  EXPECT_EQ(m.m[12], 1.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(m.GetRow(1), Vector4(0, 1, 0, 2));
  m.SetColumn(0, Vector4(5, 6, 7, 8));
  EXPECT_EQ(m(2, 0), 7.0f);
  // Replaces the 8 that SetColumn left in the bottom row and keeps the 7 at (2, 0), which the
  // transpose must then show at (0, 2).
  m.SetRow(3, Vector4(0, 0, 0, 1));
  EXPECT_EQ(m.transpose()(0, 2), 7.0f);
  EXPECT_EQ(Matrix4x4().determinant(), 0.0f);
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  LogCapture log;
  EXPECT_EQ(m(4, 0), m(0, 0));
  EXPECT_TRUE(log.Contains("Matrix4x4 index (4, 0) is out of range"));
}

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenTranslate) {
  const Vector3 pos(3, -2, 7);
  const Quaternion rot = Quaternion::Euler(20, 135, -40);
  const Vector3 scale(2, 0.5f, 3);
  const Matrix4x4 trs = Matrix4x4::TRS(pos, rot, scale);
  const Matrix4x4 composed = Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale);
  for (const Vector3& p : {Vector3::zero, Vector3(1, 2, 3), Vector3(-5, 0.25f, 9)}) {
    // Worked out without any matrix, so an error in order or layout cannot cancel out on both
    // sides.
    const Vector3 expected = pos + rot * Vector3::Scale(p, scale);
    ExpectNear(trs.MultiplyPoint(p), expected);
    ExpectNear(trs.MultiplyPoint3x4(p), expected);
    ExpectNear(composed.MultiplyPoint3x4(p), expected);
    ExpectNear(trs.MultiplyVector(p), rot * Vector3::Scale(p, scale));
  }
  EXPECT_EQ(trs.GetPosition(), pos);
  EXPECT_EQ(trs.rotation(), rot);
  ExpectNear(trs.lossyScale(), scale);
  // A rotation has determinant 1, leaving the product of the scales: 2 * 0.5 * 3 = 3.
  EXPECT_NEAR(trs.determinant(), 3.0f, 1e-4f);
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
  // Covers an affine matrix, a projection whose corner element is zero, an off-centre-free box
  // projection and one with no special structure, so every minor gets exercised somewhere.
  const Matrix4x4 cases[] = {
      Matrix4x4::TRS(Vector3(3, -2, 7), Quaternion::Euler(20, 135, -40), Vector3(2, 0.5f, 3)),
      Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
      Matrix4x4(Vector4(2, 1, 0, 3), Vector4(0, 1, 4, 1), Vector4(1, 0, 1, 0), Vector4(5, 2, 0, 1)),
  };
  for (const Matrix4x4& m : cases) {
    // Both orders are checked, as matrix multiplication does not commute.
    ExpectNearIdentity(m.inverse() * m, 1e-4f);
    ExpectNearIdentity(m * m.inverse(), 1e-4f);
  }
  // The flattened y axis makes the determinant exactly zero.
  const Matrix4x4 singular = Matrix4x4::Scale(Vector3(1, 0, 1));
  EXPECT_EQ(singular.inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
  ExpectNear(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
  ExpectNear(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1));
  // At 90 degrees the half height at distance 1 is tan(45) = 1, and aspect 2 makes the half width
  // 2, so this is a corner of the near plane.
  ExpectNear(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));
  const Matrix4x4 o = Matrix4x4::Ortho(0, 10, 0, 5, 1, 11);
  ExpectNear(o.MultiplyPoint(Vector3(10, 5, -11)), Vector3(1, 1, 1));
  ExpectNear(o.MultiplyPoint(Vector3(0, 0, -1)), Vector3(-1, -1, -1));
}

}  // namespace
}  // namespace engine
