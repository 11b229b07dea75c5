/*
 * Drives the mobile controls the way a player does, by pressing and releasing widgets by path,
 * then steps whole frames and checks both the widgets' own inputs and the values the controls
 * gather from them. Frames last 1/60 s, so the expected values follow from frame counts times a
 * rate per second. The tests cover the button ramp, the boost and arrow readings, and the layout
 * and tilt of each control type. In the layout test the stored type and DragMode must be set
 * before RefreshControllersUI, and a frame must pass before the inputs are read.
 */
#include "driving/vexa_mobile_buttons.h"

#include "driving/button_press_animation.h"
#include "driving/mobile_controls_test_support.h"
#include "engine/input/input.h"
#include "engine/object/transform.h"
#include "engine/widgets/rect_transform.h"

namespace {

using engine::Widgets;

constexpr const char* kGas = "MobileControls/Gas";

TEST_F(MobileControlsTest, HeldButtonsRampUpAtTheirSensitivityAndFallBackThreeTimesAsFast) {
  Vexa_MobileButtons& controls = MakeControls();
  Vexa_UIController& gas = *controls.gasButton;
  ASSERT_FLOAT_EQ(gas.sensitivity(), 3);  // the kit's
  ASSERT_TRUE(Widgets::Press(kGas));
  // At 3 per second a frame adds 0.05, so 19 frames give 0.95 and the twentieth reaches 1.
  Frames(19);
  EXPECT_NEAR(gas.input, 0.95f, 1e-4f);
  Frames(1);  // 1/3 s
  EXPECT_NEAR(gas.input, 1, 1e-4f);
  Frames(1);
  EXPECT_EQ(gas.input, 1);
  ASSERT_TRUE(Widgets::Release(kGas));
  // Falling runs at 9 per second, 0.15 a frame: six frames leave 0.1 and the seventh is clamped to
  // 0.
  Frames(6);
  EXPECT_GT(gas.input, 0);
  Frames(1);  // past 1/9 s
  EXPECT_EQ(gas.input, 0);
  Frames(1);  // the buttons are read once a frame
  EXPECT_EQ(controls.gasInput, 0);

  // The press animation follows the same pointer: shrunk and faded while held.
  auto* look = gas.GetComponent<ButtonPressAnimation>();
  ASSERT_NE(look, nullptr);
  Widgets::Press(kGas);
  // A full second lets the animation settle before its end values are compared.
  Frames(60);
  EXPECT_NEAR(gas.transform().LocalScale().x, 0.9f, 1e-3f);
  EXPECT_NEAR(look->group->alpha, 0.6f, 1e-3f);
  Widgets::Release(kGas);
  Frames(60);
  EXPECT_NEAR(gas.transform().LocalScale().x, 1, 1e-3f);
  EXPECT_NEAR(look->group->alpha, 1, 1e-3f);

  // An overridden sensitivity, and disabling drops the input.
  gas.overrideSentsivity = true;
  gas.newSentsivity = 6;
  Widgets::Press(kGas);
  // 6 per second is 0.1 a frame, so ten frames fill the button where the kit's 3 would only reach
  // 0.5.
  Frames(10);
  EXPECT_NEAR(gas.input, 1, 1e-4f);
  gas.SetEnabled(false);
  EXPECT_EQ(gas.input, 0);
  EXPECT_FALSE(gas.pressing);
}

TEST_F(MobileControlsTest, BoostNeverFallsBelowOneAndBothArrowsCancel) {
  Vexa_MobileButtons& controls = MakeControls();
  Frames(1);
  EXPECT_FLOAT_EQ(controls.NOSInput, 1);
  // The pairs fit 2.5 times the input with a floor of 1: 0.6 gives 1.5, while 0.2 would give 0.5
  // and is raised to 1.
  struct Case {
    float input, boost;
  } cases[] = {{0, 1}, {1, 2.5f}, {0.6f, 1.5f}, {0.2f, 1}};
  for (auto c : cases) {
    // Disabling has to come before the assignment, because OnDisable sets the input to 0.
    controls.NOSButton->SetEnabled(false);  // hold the input still where the case puts it
    controls.NOSButton->input = c.input;
    Frames(1);
    EXPECT_NEAR(controls.NOSInput, c.boost, 1e-5f) << c.input;
  }
  controls.NOSButton->SetEnabled(true);

  ASSERT_TRUE(Widgets::Press("MobileControls/Left"));
  ASSERT_TRUE(Widgets::Press("MobileControls/Right"));
  // Ten frames bring both arrows to about 0.5; the looser bound leaves room for the controls
  // reading them a frame late.
  Frames(10);
  EXPECT_GT(controls.leftInput, 0.4f);
  EXPECT_EQ(controls.rightInput - controls.leftInput, 0);
  Widgets::Release("MobileControls/Left");
  // Long enough for both ends: left needs about four frames to fall from 0.5, right about ten to
  // climb from there to 1.
  Frames(20);
  EXPECT_EQ(controls.leftInput, 0);
  EXPECT_EQ(controls.rightInput, 1);
  EXPECT_EQ(Vexa_MobileButtons::GetInput(nullptr), 0);
}

TEST_F(MobileControlsTest, TheControlTypeChoosesLayoutAndTilt) {
  Vexa_MobileButtons& controls = MakeControls();
  auto position = [](engine::Component* c) { return c->GetComponent<engine::RectTransform>()->position(); };
  // Both homes are taken before the loop lays anything out, as the tilt layout moves these two
  // buttons.
  const engine::Vector3 brakeHome = position(controls.brakeButton);
  const engine::Vector3 handbrakeHome = position(controls.handbrakeButton);
  ASSERT_TRUE(controls.originBrakeButton);
  EXPECT_FALSE(controls.originBrakeButton->ActiveSelf());
  engine::Input::Feed().SetAcceleration({0.25f, 0, -1});

  using Type = Vexa_Settings::ControllsType;
  // Row order matters: the unknown type 5 expects the wheel only because the row before chose it,
  // and the last row expects the pedals back home although it steers by tilt like the first.
  struct Case {
    int stored;
    bool dragMode;
    Type kit;
    bool wheel, arrows, brakeOnArrow;
    float gyro;
  } cases[] = {
      {0, false, Type::ACCELEROMETER, false, false, true, 0.5f},
      {1, false, Type::ARROWS, false, true, false, 0},
      {2, false, Type::STEERING_WHEEL, true, false, false, 0},
      {5, false, Type::STEERING_WHEEL, true, false, false, 0},  // unknown: the kit keeps its type
      {0, true, Type::ACCELEROMETER, false, false, false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ControlsTypeSettings::SetCurrentControlType(c.stored);
    EXPECT_EQ(ControlsTypeSettings::CurrentControlType(), c.stored);
    EXPECT_EQ(Vexa_Settings::Instance().controllsType, c.kit);
    controls.DragMode = c.dragMode;
    controls.RefreshControllersUI();
    // The tilt is read and the wheel's own Update runs during this frame, so the checks wait for
    // it.
    Frames(1);
    EXPECT_EQ(controls.steeringWheel->gameObject().ActiveSelf(), c.wheel);
    EXPECT_EQ(controls.leftButton->gameObject().ActiveSelf(), c.arrows);
    EXPECT_EQ(controls.rightButton->gameObject().ActiveSelf(), c.arrows);
    engine::Vector3 brake = position(controls.brakeButton), handbrake = position(controls.handbrakeButton);
    if (c.brakeOnArrow) {
      EXPECT_EQ(brake, position(controls.leftButton));
      EXPECT_EQ(handbrake, position(controls.rightButton));
    } else {
      EXPECT_EQ(brake, brakeHome);
      EXPECT_EQ(handbrake, handbrakeHome);
    }
    EXPECT_FLOAT_EQ(controls.gyroInput, c.gyro);  // tilt x 0.25 × gyroSensitivity 2
  }
}

}  // namespace
