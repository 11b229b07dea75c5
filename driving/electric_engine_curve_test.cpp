/*
 * Checks the built torque curve: key times and values, clamping beyond both ends, the flat
 * fallback and a rebuild.
 */
#include "driving/electric_engine_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/debug.h"

namespace {

TEST(ElectricEngineCurveTest, KeysAtFractionsOfTopSpeedFallLikeOneOverSpeed) {
  ElectricEngineCurve c;
  c.Build(200);
  // For 200 the fall starts at 0.15 * 200 = 30 and steps by 0.2 * 200 = 40; the next time, 230, is
  // past the top speed. At 70 the value is 30 / 70 + 0.35 = 0.779. At 30 the formula would give
  // 1.35, so the expected 1 shows that the key added first at that time is kept.
  const float times[] = {0, 30, 70, 110, 150, 190};
  const float values[] = {1, 1, 0.779f, 0.623f, 0.55f, 0.508f};
  ASSERT_EQ(c.engineTorqueCurve.length(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(c.engineTorqueCurve.keys[i].time, times[i], 1e-3f);
    EXPECT_NEAR(c.GetTorqueValue(0, times[i]), values[i], 1e-3f);
  }
  EXPECT_NEAR(c.GetTorqueValue(3, 250), 30.0f / 190 + 0.35f, 1e-5f);  // holds the last key
  EXPECT_FLOAT_EQ(c.GetTorqueValue(0, -20), 1.0f);
  for (int gear : {0, 3, 9}) {
    EXPECT_FLOAT_EQ(c.GetMaxSpeed(gear), 200.0f);
    EXPECT_FLOAT_EQ(c.GetTargetSpeed(gear), 200.0f);
  }
}

TEST(ElectricEngineCurveTest, TopSpeedThatIsNotPositiveGivesOneKeyAndALogLine) {
  // NaN fails every comparison, so it is caught by !(maxSpeed > 0) but would slip past maxSpeed <=
  // 0.
  for (float top : {0.0f, -40.0f, std::nanf("")}) {
    engine::LogCapture log;
    ElectricEngineCurve c;
    c.Build(top);
    ASSERT_EQ(c.engineTorqueCurve.length(), 1) << top;
    EXPECT_EQ(c.engineTorqueCurve.keys[0].time, 0.0f);
    EXPECT_EQ(c.engineTorqueCurve.keys[0].value, ElectricEngineCurve::MaxTorque);
    EXPECT_FLOAT_EQ(c.GetTorqueValue(0, 50), 1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  }
}

TEST(ElectricEngineCurveTest, RebuildingReplacesTheCurve) {
  ElectricEngineCurve c;
  c.Build(200);
  c.Build(100);
  EXPECT_EQ(c.engineTorqueCurve.length(), 6);
  // For 100 the last key is at 15 + 4 * 20 = 95.
  EXPECT_NEAR(c.engineTorqueCurve.keys[5].time, 95.0f, 1e-3f);
}

}  // namespace
