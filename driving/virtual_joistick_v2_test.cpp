/*
 * Plays simulated finger gestures on the joystick widget and checks both the tilt it reports and
 * where its base and stick end up. One test builds the controls once and runs a table of cases
 * through press, move and release on the same pad. The checks after each release therefore also
 * confirm that the next case starts from home.
 */
#include "driving/virtual_joistick_v2.h"

#include "driving/mobile_controls_test_support.h"
#include "engine/object/transform.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Widgets;

constexpr const char* kPad = "MobileControls/Joystick";

// The tilt comes out of float arithmetic, so vectors count as equal when their difference is
// shorter than 0.0001.
void ExpectNear(Vector3 a, Vector3 b) { EXPECT_LT((a - b).magnitude(), 1e-4f) << a.x << "," << a.y; }

TEST_F(MobileControlsTest, TheJoystickFollowsTheFingerAndReportsItsTilt) {
  MakeControls();
  auto& pad = *engine::GameObject::Find(kPad)->GetComponent<VirtualJoistickV2>();
  std::vector<Vector3> moves;
  pad.onMove.AddListener([&](Vector3 v) { moves.push_back(v); });
  // Read before the first press, because a press moves the base away from here.
  const Vector2 home = pad.initialPosition;
  EXPECT_EQ(home, Vector2(250, 250));

  // The expected tilt is the drag divided by the range, with its length held to 1. Drag (30, 40)
  // is 50 long, so range 50 gives (0.6, 0.8). Drag (60, 80) is 100 long: the tilt stays (0.6, 0.8)
  // and a movable base takes up the other 50, which is (30, 40).
  struct Case {
    const char* name;
    ControlMovementDirection axis;
    bool moveBase;
    float range;
    Vector2 drag;     // from the touch
    Vector3 move;     // what onMove got
    Vector2 baseShift;  // how far the base followed
  } cases[] = {
      {"inside the range", ControlMovementDirection::Both, true, 50, {30, 40}, {0.6f, 0.8f, 0}, {0, 0}},
      {"past it, base follows", ControlMovementDirection::Both, true, 50, {60, 80}, {0.6f, 0.8f, 0}, {30, 40}},
      {"past it, held on the circle", ControlMovementDirection::Both, false, 50, {60, 80}, {0.6f, 0.8f, 0}, {0, 0}},
      {"vertical only", ControlMovementDirection::Vertical, true, 50, {30, 20}, {0, 0.4f, 0}, {0, 0}},
      {"no range", ControlMovementDirection::Both, true, 0, {30, 40}, {0, 0, 0}, {30, 40}},
  };
  const Vector2 touch(600, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pad.JoystickMoveAxis = c.axis;
    pad.MoveBase = c.moveBase;
    pad.MovementRange = c.range;
    moves.clear();
    ASSERT_TRUE(Widgets::Press(kPad, touch));
    // Base and stick jump under the finger (the pad's rectangle starts at the screen's corner).
    EXPECT_EQ(pad.JoystickBase->anchoredPosition, touch);
    EXPECT_EQ(pad.interminatedStickPosition, touch);
    ASSERT_TRUE(Widgets::Move(kPad, touch + c.drag));
    // The list was emptied before the press, so a count of one also shows that the press alone
    // reports nothing.
    ASSERT_EQ(moves.size(), 1u);
    ExpectNear(moves[0], c.move);
    // Measured from the touch, not from home, since the press has already put the base under the
    // finger.
    Vector2 shift = pad.JoystickBase->anchoredPosition - touch;
    EXPECT_NEAR(shift.x, c.baseShift.x, 1e-3f);
    EXPECT_NEAR(shift.y, c.baseShift.y, 1e-3f);
    ASSERT_TRUE(Widgets::Release(kPad));
    EXPECT_EQ(moves.back(), Vector3::zero);
    EXPECT_EQ(pad.JoystickBase->anchoredPosition, home);
    EXPECT_EQ(pad.Stick->anchoredPosition, home);
  }
  pad.Hide(true);
  EXPECT_FALSE(pad.Stick->gameObject().ActiveSelf());
  pad.Hide(false);
  EXPECT_TRUE(pad.JoystickBase->gameObject().ActiveSelf());
}

}  // namespace
