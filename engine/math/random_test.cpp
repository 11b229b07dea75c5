/*
 * Checks that Random's sequences repeat for a seed, follow the expected recipe, stay within bounds
 * and spread evenly. Tests using the static functions reseed the gameplay stream before drawing,
 * since it is shared; the others own a Generator with a fixed seed, so their statistical checks
 * give the same outcome on each run.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/log/debug.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  // Mixes the three kinds of draw so that a change in how many outputs one of them consumes shifts
  // everything after it. The floats are compared exactly.
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
      out.push_back(Random::value());
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::Range(-5.0f, 5.0f));
    }
    return out;
  };
  Random::InitState(1234);
  const std::vector<float> first = draw();
  Random::InitState(1234);
  EXPECT_EQ(draw(), first);
  Random::InitState(1235);
  EXPECT_NE(draw(), first);
}

TEST(Random, SeedingFollowsTheXorshiftRecipe) {
  Random::Generator g(42);
  // The snapshot is taken before NextUInt, which overwrites the words the expected value is
  // computed from.
  const Random::State s = g.state();
  EXPECT_EQ(s.s0, 42u);
  EXPECT_EQ(s.s1, 42u * 1812433253u + 1u);
  EXPECT_EQ(s.s2, s.s1 * 1812433253u + 1u);
  EXPECT_EQ(s.s3, s.s2 * 1812433253u + 1u);
  const std::uint32_t t = s.s0 ^ (s.s0 << 11);
  EXPECT_EQ(g.NextUInt(), s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8));
}

TEST(Random, GeneratorIsIndependentOfTheGlobalStream) {
  Random::Generator a(9);
  Random::Generator b(9);
  Random::InitState(9);
  const float expected = a.value();
  Random::value();  // advancing the global stream does not touch b
  // b must still give its first value after a and the global stream have both moved on.
  EXPECT_EQ(b.value(), expected);
  const Random::State saved = a.state();
  const float next = a.value();
  a.SetState(saved);
  EXPECT_EQ(a.value(), next);
  // The capture has to exist before SetState logs. The rejected state must leave a exactly as seed
  // 0 would.
  LogCapture log;
  a.SetState(Random::State{});
  EXPECT_TRUE(log.Contains("Random state is all zero"));
  EXPECT_EQ(a.state(), Random::Generator(0).state());
}

TEST(Random, RangesStayInBounds) {
  Random::Generator g(3);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 5000; ++i) {
    const int r = g.Range(-3, 4);
    ASSERT_GE(r, -3);
    ASSERT_LT(r, 4);
    // Seeing both -3 and 3 shows that the bounds are reached, not merely respected.
    sawMin |= r == -3;
    sawMaxMinusOne |= r == 3;
    const int swapped = g.Range(5, 2);  // (2, 5]
    ASSERT_GT(swapped, 2);
    ASSERT_LE(swapped, 5);
    // Neither 0.1 nor 0.3 is exact in binary, so rounding in the blend could leave the interval
    // without the clamp.
    const float f = g.Range(0.1f, 0.3f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.3f);
    const float v = g.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    ASSERT_LE(g.insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_LE(g.insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(g.onUnitSphere().magnitude(), 1.0f, 1e-5f);
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMaxMinusOne);
  EXPECT_EQ(g.Range(7, 7), 7);
  // The full int span must not overflow.
  for (int i = 0; i < 100; ++i) g.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

TEST(Random, RotationsAreUnitAndSpread) {
  Random::Generator g(11);
  Vector3 mean;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    const Quaternion q = g.rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    mean += q * Vector3::forward;
  }
  // Unit vectors spread evenly nearly cancel: the mean of 4000 has a length of about 1/sqrt(4000),
  // or 0.016, well under the limit, while a preferred direction would raise it.
  EXPECT_LT((mean / static_cast<float>(n)).magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
