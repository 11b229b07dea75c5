/*
 * Pins down the behaviour of AnimationCurve through its public interface: evaluation at, between
 * and outside the keys, wrapping, key editing and tangent generation. Most tests build a small
 * curve by AddKey, by a factory or by assigning keys directly, then compare Evaluate with values
 * worked out by hand. Assigning keys directly bypasses the sorting and the duplicate check that
 * AddKey shows, so the tests that do so also cover how the curve copes with raw data. Exact
 * comparison is used where a stored value should come back unchanged, and a tolerance where the
 * cubic is computed.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Keyframe takes time, value, in tangent, out tangent. The tangents differ on the two sides of the
// key at time 1, so mixing up in and out shows in the Hermite test.
AnimationCurve Sample() {
  AnimationCurve c;
  c.AddKey(Keyframe(0.0f, 1.0f, 0.0f, 2.0f));
  c.AddKey(Keyframe(1.0f, 3.0f, -1.0f, 0.5f));
  c.AddKey(Keyframe(3.0f, -2.0f, 0.0f, 0.0f));
  return c;
}

TEST(AnimationCurve, EmptyAndSingleKey) {
  AnimationCurve c;
  // A curve with no keys evaluates to 0; with a single key its value holds on both sides.
  EXPECT_EQ(c.Evaluate(5.0f), 0.0f);
  c.AddKey(2.0f, 7.0f);
  EXPECT_EQ(c.Evaluate(-10.0f), 7.0f);
  EXPECT_EQ(c.Evaluate(10.0f), 7.0f);
}

TEST(AnimationCurve, KeysEvaluateExactly) {
  const AnimationCurve c = Sample();
  // Exact equality: at a key's own time the stored value must come back without rounding from the
  // cubic, even for the key at time 1 that two segments share.
  for (const Keyframe& k : c.keys) EXPECT_EQ(c.Evaluate(k.time), k.value) << k.time;
}

TEST(AnimationCurve, HermiteBetweenKeys) {
  const AnimationCurve c = Sample();
  // Segment 0..1: p0 = 1, m0 = 2 (left out), p1 = 3, m1 = -1 (right in), dt = 1.
  auto hermite = [](float s, float p0, float m0, float p1, float m1) {
    // The cubic Hermite basis on s in 0..1. At s = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125,
    // so the first segment gives 0.5 + 0.25 + 1.5 + 0.125 = 2.375.
    return (2 * s * s * s - 3 * s * s + 1) * p0 + (s * s * s - 2 * s * s + s) * m0 +
           (-2 * s * s * s + 3 * s * s) * p1 + (s * s * s - s * s) * m1;
  };
  for (float s : {0.25f, 0.5f, 0.9f}) {
    EXPECT_NEAR(c.Evaluate(s), hermite(s, 1, 2, 3, -1), 1e-5f) << s;
    // Segment 1..3 scales the tangents by its length.
    EXPECT_NEAR(c.Evaluate(1.0f + 2.0f * s), hermite(s, 3, 0.5f * 2, -2, 0), 1e-5f) << s;
  }
  // The slope is 10 / 2 = 5, so time 0.5 gives 2.5 and time 1.7 gives 8.5.
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_NEAR(line.Evaluate(0.5f), 2.5f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.7f), 8.5f, 1e-5f);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  // Flat tangents at both ends reduce the Hermite form to 3s^2 - 2s^3, which is what SmoothStep
  // computes: 0.15625 at 0.25.
  EXPECT_NEAR(ease.Evaluate(0.25f), Mathf::SmoothStep(0, 1, 0.25f), 1e-6f);
  EXPECT_EQ(AnimationCurve::Constant(0, 4, 3).Evaluate(2), 3.0f);
}

TEST(AnimationCurve, InfiniteTangentIsAStep) {
  AnimationCurve c;
  // An infinite out tangent cannot go through the cubic. The left value holds right up to the next
  // key, and the jump to 5 happens exactly at time 1.
  c.AddKey(Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()));
  c.AddKey(Keyframe(1, 5, 0, 0));
  EXPECT_EQ(c.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModes) {
  // The keys span times 1 to 3 with slope 5, so wrapping must work relative to the first key's
  // time and not to zero. Loop at 4 is 3 past the start, which wraps to 1, so time 2 and value 5.
  // PingPong at 4.5 is 3.5 past the start, which reflects to 0.5 and gives 2.5.
  AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 10);
  struct Case { WrapMode mode; float t; float expected; };
  for (const Case& k : {Case{WrapMode::Clamp, -5, 0}, Case{WrapMode::Clamp, 9, 10},
                        Case{WrapMode::Loop, 4, 5}, Case{WrapMode::Loop, 0, 5},
                        Case{WrapMode::Loop, 5, 0}, Case{WrapMode::PingPong, 4, 5},
                        Case{WrapMode::PingPong, 4.5f, 2.5f}, Case{WrapMode::PingPong, 0, 5},
                        Case{WrapMode::PingPong, 5, 0}}) {
    // Both sides get the same mode, because the cases include times before the first key as well
    // as after the last.
    c.preWrapMode = k.mode;
    c.postWrapMode = k.mode;
    EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-4f) << static_cast<int>(k.mode) << " at " << k.t;
  }
  // The curve still has the PingPong modes of the last case, so NaN must give 0 even when the time
  // would be wrapped.
  EXPECT_EQ(c.Evaluate(NAN), 0.0f);
}

TEST(AnimationCurve, AddMoveRemoveKeepOrder) {
  AnimationCurve c;
  // AddKey returns the index at which the key lands in time order, so the key at time 0 goes in
  // front of the one at time 2, and the key at time 1 lands between them.
  EXPECT_EQ(c.AddKey(2, 0), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(1, 5), 1);
  // A second key at an existing time is refused with -1, and the stored value stays 5.
  EXPECT_EQ(c.AddKey(1, 9), -1);
  EXPECT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys[1].value, 5.0f);
  // Moving the key from time 0 to 3 carries it past the keys at 1 and 2, so its new index is 2 and
  // the key at time 1 becomes the first.
  EXPECT_EQ(c.MoveKey(0, Keyframe(3, 4)), 2);
  EXPECT_EQ(c.keys[0].time, 1.0f);
  EXPECT_EQ(c.MoveKey(0, Keyframe(2, 4)), -1);  // time taken
  // Created before the bad call so that the message it logs is captured.
  LogCapture log;
  c.RemoveKey(7);
  EXPECT_TRUE(log.Contains("AnimationCurve has no key 7 to remove"));
  c.RemoveKey(0);
  // Two keys left out of three shows that neither the refused move nor the out-of-range removal
  // dropped a key.
  EXPECT_EQ(c.length(), 2);
  EXPECT_EQ(c.keys[0].time, 2.0f);
}

TEST(AnimationCurve, UnsortedKeysStillEvaluate) {
  AnimationCurve c;
  // Stored with the later key first. Both tangents equal the slope 10 / 2 = 5, so the curve is a
  // straight line and time 1 gives 5.
  c.keys = {Keyframe(2, 10, 5, 5), Keyframe(0, 0, 5, 5)};
  EXPECT_NEAR(c.Evaluate(1.0f), 5.0f, 1e-5f);
  // The value before the range comes from the earliest key, not from the one stored first.
  EXPECT_EQ(c.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(c.AddKey(1, 5), 1);  // sorts first
  EXPECT_EQ(c.keys.front().time, 0.0f);
}

TEST(AnimationCurve, AutoTangentsDoNotOvershoot) {
  AnimationCurve c;
  // A slow rise, a steep jump, a slow rise, a fall and a flat stretch. The abrupt changes of slope
  // are where plain averaged tangents would push the cubic outside its keys.
  c.keys = {Keyframe(0, 0), Keyframe(1, 0.1f), Keyframe(1.2f, 5), Keyframe(3, 5.2f), Keyframe(4, 2),
            Keyframe(5, 2)};
  c.AutoTangents();
  EXPECT_EQ(c.keys.front().outTangent, 0.0f);  // clamped ends
  EXPECT_EQ(c.keys.back().inTangent, 0.0f);
  EXPECT_EQ(c.keys[3].inTangent, 0.0f);  // local maximum
  EXPECT_EQ(c.keys[4].outTangent, 0.0f);  // start of a flat step
  // Interior key on a rise: the neighbour slope (5 - 0) / 1.2, limited by 3 x the slope 0.1.
  EXPECT_NEAR(c.keys[1].outTangent, 0.3f, 1e-5f);
  // An interior key gets the same tangent on both sides, so the slope does not break there.
  EXPECT_EQ(c.keys[1].inTangent, c.keys[1].outTangent);
  // Samples 49 inner points of each segment and requires them to stay between the values of its
  // two keys, with a small allowance for rounding.
  for (int i = 0; i + 1 < c.length(); ++i) {
    const float lo = std::fmin(c.keys[i].value, c.keys[i + 1].value);
    const float hi = std::fmax(c.keys[i].value, c.keys[i + 1].value);
    for (int s = 1; s < 50; ++s) {
      const float t = c.keys[i].time + (c.keys[i + 1].time - c.keys[i].time) * s / 50.0f;
      const float v = c.Evaluate(t);
      ASSERT_GE(v, lo - 1e-5f) << t;
      ASSERT_LE(v, hi + 1e-5f) << t;
    }
  }
}

TEST(AnimationCurve, SmoothTangents) {
  AnimationCurve c;
  c.keys = {Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 4)};
  struct Case { float weight; float tangent; };
  // The slopes around the middle key are 2 / 1 = 2 on the left and 2 / 2 = 1 on the right. Weight
  // 0 averages them to 1.5, -1 takes the left one and 1 the right one.
  for (const Case& k : {Case{0, 1.5f}, Case{-1, 2}, Case{1, 1}}) {
    c.SmoothTangents(1, k.weight);
    EXPECT_FLOAT_EQ(c.keys[1].inTangent, k.tangent);
    EXPECT_FLOAT_EQ(c.keys[1].outTangent, k.tangent);
  }
  c.SmoothTangents(0, 0);
  // The first key has no left neighbour, so its tangent is the slope of its one segment, 2.
  EXPECT_FLOAT_EQ(c.keys[0].outTangent, 2.0f);
}

}  // namespace
}  // namespace engine
