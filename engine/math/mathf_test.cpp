/*
 * Checks the scalar helpers of Mathf against small tables of hand-worked results, so that their
 * edge rules stay fixed: ties, wrap-around, equal bounds, zero and negative input. Most tests loop
 * over a local Case struct and stream the input into the failure message, which tells the failing
 * row apart. The damping test instead runs a simulation, since its promise concerns a whole
 * sequence of calls that share one velocity.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Mathf, RoundsHalvesToEven) {
  struct Case { float in; float out; };
  // A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. EXPECT_EQ compares with
  // ==, under which -0.0f equals 0.0f, so the sign of a zero result is not pinned.
  for (const Case& c : {Case{0.5f, 0.0f}, Case{1.5f, 2.0f}, Case{2.5f, 2.0f}, Case{3.5f, 4.0f},
                        Case{-0.5f, -0.0f}, Case{-1.5f, -2.0f}, Case{-2.5f, -2.0f}, Case{2.4f, 2.0f},
                        Case{2.6f, 3.0f}, Case{-2.6f, -3.0f}, Case{7.0f, 7.0f}}) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(Mathf, RepeatAndPingPong) {
  struct Case { float t, length, repeat, pingPong; };
  // Repeat has period length and PingPong twice that. With length 3, t = 4 wraps to 1 but has
  // bounced back to 2; t = -1 wraps up to 2 and mirrors to 1.
  for (const Case& c : {Case{0.0f, 3.0f, 0.0f, 0.0f}, Case{1.0f, 3.0f, 1.0f, 1.0f},
                        Case{3.0f, 3.0f, 0.0f, 3.0f}, Case{4.0f, 3.0f, 1.0f, 2.0f},
                        Case{-1.0f, 3.0f, 2.0f, 1.0f}, Case{7.5f, 3.0f, 1.5f, 1.5f},
                        Case{-4.0f, 3.0f, 2.0f, 2.0f}}) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
  }
  // Tiny negatives must not come back as length itself.
  EXPECT_LT(Mathf::Repeat(-1e-9f, 360.0f), 360.0f);
}

TEST(Mathf, Angles) {
  struct Case { float a, b, delta, lerpHalf; };
  // The difference takes the short way round and a half turn counts as +180, so 0 to 540 gives
  // 180. LerpAngle adds half of it to a without wrapping: 350 to 10 gives 350 + 10 = 360, not 0.
  for (const Case& c : {Case{0, 90, 90, 45}, Case{10, 350, -20, 0}, Case{350, 10, 20, 360},
                        Case{0, 180, 180, 90}, Case{0, 540, 180, 90}, Case{-90, 90, 180, 0},
                        Case{720, 0, 0, 720}}) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, 0.5f), c.lerpHalf) << c.a << " -> " << c.b;
  }
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, ScalarRules) {
  // Equal bounds give 0 instead of a division by zero.
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);  // mixed arguments pick the float overload
  EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 7.0f}), -1.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
  struct Case { int v, next, closest; bool is; };
  // Three is equally far from 2 and 4 and goes up. Ninety is 26 from 64 and 38 from 128, so its
  // closest power lies below its next one.
  for (const Case& c : {Case{0, 1, 1, false}, Case{1, 1, 1, true}, Case{3, 4, 4, false},
                        Case{5, 8, 4, false}, Case{7, 8, 8, false}, Case{64, 64, 64, true},
                        Case{100, 128, 128, false}, Case{90, 128, 64, false}}) {
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.v), c.next) << c.v;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.v), c.closest) << c.v;
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.v), c.is) << c.v;
  }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  for (float maxSpeed : {Mathf::Infinity, 2.0f}) {
    float x = 0.0f;
    float velocity = 0.0f;
    float previous = x;
    // 600 steps of 1/60 make ten simulated seconds, while 10 units at a speed of 2 need at least
    // five, so the capped run has time to settle.
    for (int i = 0; i < 600; ++i) {
      x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, maxSpeed, 1.0f / 60.0f);
      ASSERT_LE(x, 10.0f);
      ASSERT_GE(x, previous);
      if (maxSpeed < Mathf::Infinity) {
        ASSERT_LE(velocity, maxSpeed + 1e-3f);
      }
      previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
  }
  // No time passing changes nothing.
  float v = 1.0f;
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, v, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(v, 1.0f);
}

TEST(Mathf, GammaRoundTrip) {
  for (float v : {0.0f, 0.001f, 0.2f, 0.5f, 1.0f}) {
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
  }
  // A fixed value is needed as well, because two functions that both returned their input would
  // pass the round trip.
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214f, 1e-3f);
}

}  // namespace
}  // namespace engine
