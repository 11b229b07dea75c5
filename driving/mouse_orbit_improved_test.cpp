/*
 * Checks the angle wrapping by itself, then runs the orbit camera in a stepped world through its
 * automatic turn, a drag and the return to the automatic turn.
 */
#include "driving/mouse_orbit_improved.h"

#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "engine/object/transform.h"

namespace {

TEST(MouseOrbitImprovedTest, AnglesAreBroughtIntoHalfATurn) {
  // The last two inputs lie more than one turn's correction away: 600 loses 360 once and stays at
  // 240.
  const struct {
    float in, out;
  } cases[] = {{0, 0}, {180, 180}, {181, -179}, {-181, 179}, {350, -10}, {-540, -180}, {600, 240}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MouseOrbitImproved::GetTargetAngle(0, c.in), c.out) << c.in;
}

// It circles the car by itself; a drag turns it by hand and holds the automatic turn for `delay`.
TEST_F(DrivingTest, TheMenuOrbitTurnsByItselfUntilDraggedAndKeepsItsLimits) {
  engine::GameObject* car = engine::GameObject::Create("ShownCar");
  car->transform().SetPosition({0, 0.5f, 0});
  auto& orbit = engine::GameObject::Create("MenuCamera")->AddComponent<MouseOrbitImproved>();
  orbit.target = &car->transform();
  orbit.SetAngle(370, 20);
  EXPECT_FLOAT_EQ(orbit.targetX, 10);
  world.StepFrames(50);  // one second
  EXPECT_NEAR(orbit.targetX, 10 + 175, 0.01f);
  EXPECT_NEAR((orbit.transform().Position() - car->transform().Position()).magnitude(), 1.5f, 0.05f);

  engine::PointerEventData drag;
  // A huge drag, so that the pitch must stop at its limit whatever the frame time.
  drag.delta = {0, -100000};
  orbit.OnDrag(drag);
  EXPECT_TRUE(orbit.isManualRotate);
  EXPECT_FLOAT_EQ(orbit.targetY, 80);  // yMaxLimit
  const float held = orbit.targetX;
  // 4.5 s is still inside the 5 s delay; the further second below passes its end and the automatic
  // turn resumes.
  world.StepSeconds(4.5f);
  EXPECT_FLOAT_EQ(orbit.targetX, held);
  world.StepSeconds(1);
  EXPECT_FALSE(orbit.isManualRotate);
  EXPECT_GT(orbit.targetX, held);
  EXPECT_NEAR(orbit.transform().EulerAngles().x, 80, 0.5f);

  orbit.useTouch = false;
  orbit.autoRotate = false;
  orbit.OnDrag(drag);
  EXPECT_FALSE(orbit.isManualRotate);
  const float still = orbit.targetX;
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(orbit.targetX, still);
}

}  // namespace
