/*
 * Checks gradient evaluation with no keys, between keys, beyond the end keys and in both modes.
 * Colour and alpha have their own key lists, so the expected values combine two independent
 * lookups.
 */
#include "engine/math/gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Gradient RedToBlue() {
  Gradient g;
  // The colour keys are given out of order so that the test can see SetKeys sort them. Alpha falls
  // from 1 to 0 over the same range.
  g.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.0f}, {Color::green, 0.5f}},
            {{1.0f, 0.0f}, {0.0f, 1.0f}});
  return g;
}

TEST(Gradient, NoKeysIsOpaqueWhite) { EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white); }

TEST(Gradient, BlendsBetweenKeys) {
  const Gradient g = RedToBlue();
  EXPECT_EQ(g.colorKeys.front().color, Color::red);  // SetKeys sorts
  struct Case { float t; Color expected; };
  // At 0.25 the colour is halfway from red to green and alpha is 1 - 0.25 = 0.75. Times -3 and 7
  // clamp to the ends.
  for (const Case& c : {Case{0.0f, Color(1, 0, 0, 1)}, Case{0.25f, Color(0.5f, 0.5f, 0, 0.75f)},
                        Case{0.5f, Color(0, 1, 0, 0.5f)}, Case{0.75f, Color(0, 0.5f, 0.5f, 0.25f)},
                        Case{1.0f, Color(0, 0, 1, 0)}, Case{-3.0f, Color(1, 0, 0, 1)},
                        Case{7.0f, Color(0, 0, 1, 0)}}) {
    EXPECT_EQ(g.Evaluate(c.t), c.expected) << c.t;
  }
}

TEST(Gradient, EndKeysHoldAndFixedModeSteps) {
  Gradient g;
  g.colorKeys = {{Color::red, 0.3f}, {Color::blue, 0.7f}};
  // A single alpha key holds over the whole range.
  g.alphaKeys = {{0.5f, 0.5f}};
  EXPECT_EQ(g.Evaluate(0.1f), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(g.Evaluate(0.9f), Color(0, 0, 1, 0.5f));
  g.mode = GradientMode::Fixed;
  EXPECT_EQ(g.Evaluate(0.3f), Color(1, 0, 0, 0.5f));
  // Just past the red key, Fixed already takes the next key, blue, with no mixing.
  EXPECT_EQ(g.Evaluate(0.31f), Color(0, 0, 1, 0.5f));
  EXPECT_EQ(g.Evaluate(0.7f), Color(0, 0, 1, 0.5f));
}

}  // namespace
}  // namespace engine
