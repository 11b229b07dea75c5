/*
 * Follows the on-screen wheel through its whole life: hidden under another control type, set up
 * once chosen, dragged, released, given a maximum of 0 and disabled while held.
 */
#include "driving/vexa_ui_steering_wheel_controller.h"

#include "driving/mobile_controls_test_support.h"
#include "engine/object/transform.h"

namespace {

using engine::Vector2;
using engine::Widgets;

constexpr const char* kWheel = "MobileControls/SteeringWheel";

TEST_F(MobileControlsTest, TheWheelTurnsWithTheTouchOutsideItsDeadZoneAndTurnsBack) {
  Vexa_MobileButtons& controls = MakeControls();
  Vexa_UISteeringWheelController& wheel = *controls.steeringWheel;
  // Not the kit's type: hidden, and nothing registered yet.
  Frames(1);
  EXPECT_FALSE(wheel.gameObject().ActiveSelf());
  ControlsTypeSettings::SetCurrentControlType(2);
  controls.RefreshControllersUI();
  // The wheel sets itself up in its own Update, so the trigger and the centre exist only after
  // this frame.
  Frames(1);
  ASSERT_TRUE(wheel.eventTrigger);
  EXPECT_EQ(wheel.eventTrigger->Count(engine::EventTrigger::Type::PointerDown), 1);
  const Vector2 centre = wheel.steeringWheelCenter;
  EXPECT_EQ(centre, Vector2(320, 320));  // bottom-left anchor, overlay canvas

  // Pressing straight above the centre starts at angle 0, which makes each later touch angle the
  // expected turn.
  ASSERT_TRUE(Widgets::Press(kWheel, centre + Vector2(0, 100)));
  // The first touch is exactly 5 px out, and only a greater distance turns the wheel. The last
  // adds 45 to 90, and 135 of 270 reads 0.5.
  struct Step {
    Vector2 touch;
    float angle, input;
  } steps[] = {
      {{3, 4}, 0, 0},        // 5 px out: inside the dead zone
      {{100, 0}, 90, 0.33f},  // a quarter turn to the right
      {{100, -100}, 135, 0.5f},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(Widgets::Move(kWheel, centre + s.touch));
    Frames(1);
    EXPECT_NEAR(wheel.steeringWheelAngle, s.angle, 1e-3f) << s.touch.x;
    EXPECT_FLOAT_EQ(wheel.input, s.input);
  }
  EXPECT_NEAR(wheel.transform().EulerAngles().z, 360 - 135, 1e-2f);
  // One more frame lets the controls pick up the wheel's latest input.
  Frames(1);
  EXPECT_FLOAT_EQ(controls.steeringWheelInput, 0.5f);

  ASSERT_TRUE(Widgets::Release(kWheel));
  // Each frame takes off 20 degrees until 15 is left, which goes to 0 in one step.
  for (float expected : {115.0f, 95.0f, 75.0f, 55.0f, 35.0f, 15.0f, 0.0f}) {
    Frames(1);
    EXPECT_NEAR(wheel.steeringWheelAngle, expected, 1e-3f);
  }

  // A maximum of 0 turns nothing and reads 0, not a division by it.
  wheel.steeringWheelMaximumsteerAngle = 0;
  Widgets::Press(kWheel, centre + Vector2(0, 100));
  Widgets::Move(kWheel, centre + Vector2(100, 0));
  Frames(1);
  EXPECT_EQ(wheel.steeringWheelAngle, 0);
  EXPECT_EQ(wheel.input, 0);
  // The press above is still held, so it is OnDisable that lets go.
  wheel.SetEnabled(false);
  EXPECT_FALSE(wheel.steeringWheelPressed);
}

}  // namespace
