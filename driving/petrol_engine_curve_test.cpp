/*
 * Builds curves from plain numbers, without a car, and checks speeds, key values, storage reuse
 * and the answers for gears that do not exist.
 */
#include "driving/petrol_engine_curve.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"

namespace {

using engine::LogCapture;
using engine::LogType;

struct KeyCase {
  int gear;
  float speed;
  float value;
};

TEST(PetrolEngineCurveTest, SixGearsAt220HaveTheirTopAndShiftSpeeds) {
  PetrolEngineCurve c;
  // Gear 0 covers a sixth of the range: 220 / 6 * 1.1 = 40.333 is its top speed and 220 / 6 * 0.85
  // = 31.1667 its shift speed. Gear 5 covers it whole, giving 242 and 187.
  c.Build(6, 220, 0.85f);
  ASSERT_EQ(c.maxSpeedForGear.size(), 6u);
  EXPECT_NEAR(c.GetMaxSpeed(0), 40.333f, 1e-3f);
  EXPECT_NEAR(c.GetTargetSpeed(0), 31.1667f, 1e-3f);
  EXPECT_NEAR(c.GetMaxSpeed(5), 242.0f, 1e-3f);
  EXPECT_NEAR(c.GetTargetSpeed(5), 187.0f, 1e-3f);
}

TEST(PetrolEngineCurveTest, CurvesPassThroughTheirKeysAndHoldTheEnds) {
  PetrolEngineCurve c;
  c.Build(6, 220, 0.85f);
  const float top0 = 220 * 1.1f / 6;
  // Speeds lie on the keys or beyond the ends, where no tangent affects the value. For gear 2, 55
  // is 1/3 * 0.75 * 220, and the value there is a third of the way from 1 to 0.5.
  const KeyCase cases[] = {
      {0, 0, 2},          {0, top0 / 5, 2.5f},         {0, top0, 0},           {0, -30, 2},  // reversing holds the first key
      {0, 500, 0},        {2, 0, 0.525f},              {2, 55, 1 - 0.5f / 3},  {2, 137.5f, 0.05f},
      {2, 220, -3},       {2, 400, -3},                {5, 0, 0.05f},          {5, 220 * 0.75f * 5 / 6, 1 - 0.5f * 5 / 6},
      {5, 275, 0.05f},    {5, 440, -3},
  };
  for (const KeyCase& k : cases)
    EXPECT_NEAR(c.GetTorqueValue(k.gear, k.speed), k.value, 1e-4f) << "gear " << k.gear << " at " << k.speed;
  // Between keys the first gear rises to its peak without overshooting it.
  EXPECT_GT(c.GetTorqueValue(0, top0 / 10), 2.0f);
  // top0 / 10 is halfway to the peak key at top0 / 5, where an overshooting tangent would show.
  EXPECT_LT(c.GetTorqueValue(0, top0 / 10), 2.5f);
}

TEST(PetrolEngineCurveTest, ShiftThresholdIsClampedToOne) {
  PetrolEngineCurve c;
  c.Build(4, 200, 1.7f);
  EXPECT_FLOAT_EQ(c.GetTargetSpeed(3), 200.0f);
}

TEST(PetrolEngineCurveTest, ArraysAreReallocatedOnlyWhenTheGearCountChanges) {
  PetrolEngineCurve c;
  c.Build(6, 220, 0.85f);
  // An unchanged data pointer after the second Build shows that the vector was refilled in place.
  const float* speeds = c.maxSpeedForGear.data();
  c.Build(6, 180, 0.85f);
  EXPECT_EQ(c.maxSpeedForGear.data(), speeds);
  EXPECT_NEAR(c.GetMaxSpeed(5), 198.0f, 1e-3f);
  c.Build(5, 180, 0.85f);
  EXPECT_EQ(c.maxSpeedForGear.size(), 5u);
  EXPECT_EQ(c.targetSpeedForGear.size(), 5u);
  EXPECT_EQ(c.engineTorqueCurve.size(), 5u);
}

TEST(PetrolEngineCurveTest, NoGearsOrABadGearAnswerZeroWithOneWarning) {
  LogCapture log;
  PetrolEngineCurve none;
  // Build gives the one warning itself and marks it as given, so the 150 queries below stay
  // silent.
  none.Build(0, 220, 0.85f);
  EXPECT_TRUE(none.engineTorqueCurve.empty());
  for (int step = 0; step < 50; ++step) {
    EXPECT_EQ(none.GetMaxSpeed(0), 0.0f);
    EXPECT_EQ(none.GetTargetSpeed(0), 0.0f);
    EXPECT_EQ(none.GetTorqueValue(0, 10), 0.0f);
  }
  EXPECT_EQ(log.Count(LogType::Warning), 1);

  log.Clear();
  PetrolEngineCurve six;
  six.Build(6, 220, 0.85f);
  // Just below the range, just past its end, and far out. The first query warns and the other five
  // do not.
  for (int gear : {-1, 6, 1000}) {
    EXPECT_EQ(six.GetMaxSpeed(gear), 0.0f);
    EXPECT_EQ(six.GetTorqueValue(gear, 50), 0.0f);
  }
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  // A negative count is treated as no gears and empties the vectors built for six.
  six.Build(-3, 220, 0.85f);
  EXPECT_TRUE(six.maxSpeedForGear.empty());
}

}  // namespace
