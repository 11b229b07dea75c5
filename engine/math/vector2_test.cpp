/*
 * Checks Vector2 arithmetic, angles and movement against small hand-worked results, then runs
 * SmoothDamp over many frames with the velocity carried from call to call.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector2, Basics) {
  EXPECT_EQ(Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6));
  EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
  EXPECT_EQ(2.0f * Vector2(1, 2), Vector2(2, 4));
  EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
  // Length 1e-6 is too short to normalise, so the result is zero.
  EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero);
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 4.0f), Vector2(0, 4));
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
}

TEST(Vector2, SmoothDampArrives) {
  Vector2 p;
  Vector2 v;
  // 300 steps of 0.02 s make 6 s, thirty times the smooth time.
  for (int i = 0; i < 300; ++i) p = Vector2::SmoothDamp(p, Vector2(4, -2), v, 0.2f, Mathf::Infinity, 0.02f);
  EXPECT_EQ(p, Vector2(4, -2));
}

}  // namespace
}  // namespace engine
