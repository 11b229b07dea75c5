/*
 * Exercises Vector3 from its axis constants up to its frame-by-frame movement, mostly with inputs
 * whose results can be worked out by hand. EXPECT_EQ on vectors uses the approximate operator==,
 * while results that pass through sines and cosines are compared with an explicit, wider
 * tolerance. The last test covers the conversions to and from Vector2 and Vector4.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/math/vector4.h"

namespace engine {
namespace {

// Compares component by component, so a failure names the axis that is off; 1e-4 is ten times the
// distance operator== accepts.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Vector3, ConstantsFollowTheLeftHandedAxes) {
  // static_assert also proves that the constants are usable at compile time.
  static_assert(Vector3::forward.z == 1.0f && Vector3::up.y == 1.0f && Vector3::right.x == 1.0f);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
  EXPECT_EQ(-Vector3::forward, Vector3::back);
  EXPECT_EQ(Vector3(1, 2, 3) * 2.0f, 2.0f * Vector3(1, 2, 3));
  EXPECT_EQ(Vector3(2, 4, 6) / 2.0f, Vector3(1, 2, 3));
}

TEST(Vector3, EqualityIsApproximate) {
  // Off by about 1e-6, squared 1e-12, which is below the limit of 1e-10; the next line is off by
  // 1e-4, squared 1e-8, and counts as different.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
}

TEST(Vector3, NormalizedAndClamp) {
  EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  Vector3 v(0, 0, 5);
  v.Normalize();
  EXPECT_EQ(v, Vector3::forward);
  EXPECT_FLOAT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f).magnitude(), 2.0f);
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.0f), Vector3(0, 1, 0));
}

TEST(Vector3, IndexingChecksRange) {
  Vector3 v(1, 2, 3);
  v[2] = 7;
  EXPECT_EQ(v.z, 7.0f);
  // The capture starts before the bad access, because the message is logged during indexing; the
  // value returned is x, here 1.
  LogCapture log;
  EXPECT_EQ(v[5], 1.0f);
  EXPECT_TRUE(log.Contains("Vector3 index 5 is out of range"));
}

TEST(Vector3, AnglesAndProjections) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0.0f);
  // Turning from forward to right is clockwise seen from above: positive around up.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
  // The cross product of forward and left points down, against the axis, hence the minus sign.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
}

TEST(Vector3, MoveTowardsAndLerp) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
  // Lerp clamps t = 2 to 1 and stops at the end; LerpUnclamped below runs on to twice the
  // distance.
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one);
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3(2, 2, 2));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsMagnitude) {
  // Halfway through a 90 degree turn is 45 degrees, and halfway between lengths 1 and 3 is 2.
  ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f),
             Vector3(1, 0, 1).normalized() * 2.0f);
  ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right, 2.0f), Vector3::right);
  // Opposite directions still turn (through some perpendicular) and keep unit length.
  const Vector3 half = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
  EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::forward), 0.0f, 1e-5f);
}

TEST(Vector3, RotateTowards) {
  const float quarter = Mathf::PI / 2.0f;
  // The turn is limited to 45 of the 90 degrees and the length may grow by 0.5, from 1 to 1.5.
  ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, quarter / 2.0f, 0.5f),
             Vector3(1, 0, 1).normalized() * 1.5f);
  ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, 10.0f, 10.0f),
             Vector3::right * 2.0f);
  // Turning away stops at the opposite direction.
  ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, -10.0f, 0.0f), Vector3::left);
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target(10, -5, 3);
  Vector3 p;
  Vector3 velocity;
  float previousDistance = Vector3::Distance(p, target);
  // 300 steps of 1/30 s make 10 s, forty times the smooth time; velocity lives outside the loop so
  // that it carries over.
  for (int i = 0; i < 300; ++i) {
    p = Vector3::SmoothDamp(p, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 30.0f);
    const float d = Vector3::Distance(p, target);
    ASSERT_LE(d, previousDistance + 1e-5f);
    // Still approaching from the start side: no overshoot past the target.
    ASSERT_GE(Vector3::Dot(target - p, target), -1e-3f);
    previousDistance = d;
  }
  EXPECT_EQ(p, target);
  Vector3 v2;
  // A zero time step must leave the position where it was.
  EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero, target, v2, 0.25f, 1.0f, 0.0f), Vector3::zero);
}

TEST(Vector3, ConversionsAreExplicit) {
  const Vector3 v(1, 2, 3);
  EXPECT_EQ(Vector2(v), Vector2(1, 2));
  EXPECT_EQ(Vector2(1, 2).ToVector3(), Vector3(1, 2, 0));
  EXPECT_EQ(Vector3(Vector2(4, 5)), Vector3(4, 5, 0));
  // w is dropped, not divided by.
  EXPECT_EQ(Vector4(v, 1.0f).ToVector3(), v);
  EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(1, 1, 1, 1)), 10.0f);
  EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
}

}  // namespace
}  // namespace engine
