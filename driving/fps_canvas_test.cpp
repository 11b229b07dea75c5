/*
 * Runs the shipped on-foot display against a real player and checks the whole path from touch to
 * motor input and look target. Widgets calls simulate the touches, addressed by object path, and
 * the world is stepped where the controllers need frames to pass the input on. The last test
 * covers a display whose weapon controls or input controller are gone.
 */
#include "driving/fps_canvas.h"

#include <gtest/gtest.h>

#include "driving/player_test_support.h"
#include "engine/log/debug.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widgets.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Widgets;

class FPSCanvasTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    world.settings().frameTime = 1.0f / 60.0f;
    Ground();
  }
  /// The shipped on-foot display, named as a scene would.
  FPSCanvas& MakeDisplay() {
    // The prefab is kept in a member so that it outlives the instance made from it.
    display_ = engine::Prefab::FromFile(engine::testing::DataPath() / "prefabs" / "ui" / "fps_canvas.json");
    EXPECT_NE(display_, nullptr);
    engine::LogCapture log;
    engine::GameObject* go = engine::Instantiate(*display_);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    // The Widgets paths in the tests begin with this name, so it must be set before any touch.
    go->SetName("FPSCanvas");
    return *go->GetComponent<FPSCanvas>();
  }

 private:
  std::unique_ptr<engine::Prefab> display_;
};

TEST_F(FPSCanvasTest, TheJoystickWalksThePlayerThroughTheDisplay) {
  // The player comes first because the display looks for the input controller once, in Awake.
  engine::GameObject& player = MakePlayer();
  FPSCanvas& display = MakeDisplay();
  ASSERT_EQ(display.fpsInput.Get(), player.GetComponent<FPSInputController>());
  EXPECT_FALSE(display.carEnterButton->gameObject().ActiveSelf());

  struct Case {
    Vector2 drag;  // from the touch, canvas units (range 50)
    Vector3 input;  // the motor's world input
  } cases[] = {{{0, 25}, {0, 0, 0.25f}}, {{0, 50}, {0, 0, 1}}, {{30, 40}, {0.6f, 0, 0.8f}}, {{-25, 0}, {-0.25f, 0, 0}}};
  const Vector2 touch(400, 300);
  auto* motor = player.GetComponent<CharacterMotor>();
  for (const Case& c : cases) {
    ASSERT_TRUE(Widgets::Press("FPSCanvas/Joystick", touch));
    ASSERT_TRUE(Widgets::Move("FPSCanvas/Joystick", touch + c.drag));
    world.StepFrames(2);  // at 60 frames a second, at least one physics step
    EXPECT_LT((motor->inputMoveDirection - c.input).magnitude(), 1e-4f) << c.drag.x << "," << c.drag.y;
    ASSERT_TRUE(Widgets::Release("FPSCanvas/Joystick"));
    world.StepFrames(2);
    // Exact equality holds because a zero stick skips the scaling and leaves a zero vector.
    EXPECT_EQ(motor->inputMoveDirection, Vector3::zero);
  }
}

TEST_F(FPSCanvasTest, DragsOnTheDisplayLookAround) {
  engine::GameObject& player = MakePlayer();
  MakeDisplay();
  auto* body = player.GetComponent<FPSController>();
  ASSERT_TRUE(Widgets::Press("FPSCanvas/DragArea", {1400, 500}));
  ASSERT_TRUE(Widgets::Move("FPSCanvas/DragArea", {1500, 500}));
  // Each move adds its own difference from the previous point: 100 pixels right, then 50 down,
  // make 10 and -5.
  ASSERT_TRUE(Widgets::Move("FPSCanvas/DragArea", {1500, 450}));
  ASSERT_TRUE(Widgets::Release("FPSCanvas/DragArea"));
  // Screen pixels × 0.1 × the sensitivity (1 until the settings apply).
  EXPECT_NEAR(body->cameraState.mouseDirection.x, 10, 1e-4f);
  EXPECT_NEAR(body->cameraState.mouseDirection.y, -5, 1e-4f);
}

TEST_F(FPSCanvasTest, WeaponControlsShowOnRequestAndTheirAbsenceIsLogged) {
  FPSCanvas& display = MakeDisplay();
  engine::GameObject* weapons = display.weaponUI.Get();
  ASSERT_NE(weapons, nullptr);
  EXPECT_FALSE(weapons->ActiveSelf());
  display.ActivateWeapons(true);
  EXPECT_TRUE(weapons->ActiveSelf());
  display.ActivateWeapons(false);
  EXPECT_FALSE(weapons->ActiveSelf());

  engine::Destroy(weapons);
  // The step lets the destruction take effect, after which the weaponUI reference tests as empty.
  world.Step();
  engine::LogCapture log;
  display.ActivateWeapons(true);
  // The total and the matching count are both 1, so the error is logged once and nothing else is.
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "No weapon UI on FPS canvas"), 1);

  // Without a player the display's inputs go nowhere.
  display.fpsInput = {};
  // There is nothing to compare here; the calls only have to return without using the absent
  // controller.
  display.OnMove({0, 1, 0});
  ASSERT_TRUE(Widgets::Press("FPSCanvas/DragArea", {1400, 500}));
  ASSERT_TRUE(Widgets::Move("FPSCanvas/DragArea", {1500, 500}));
  ASSERT_TRUE(Widgets::Release("FPSCanvas/DragArea"));
}

}  // namespace
