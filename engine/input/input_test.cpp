/*
 * These tests queue device events on Input::Feed(), advance a World by frames, and read the result
 * back through the static queries of Input. Fed events become visible only after the next Step, so
 * each check depends on the steps before it. Key, touch, multi-touch, mouse, tilt and axis state
 * are covered this way, while key names are parsed directly, without a frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/runtime/world.h"

namespace engine {
namespace {

TEST(InputTest, KeyDownAndUpLastOneFrame) {
  World world;
  Input::Feed().PressKey(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // not before the next frame
  world.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // No event is fed before this step: the key stays held, but its down edge is gone.
  world.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Input::Feed().ReleaseKey(KeyCode::Escape);
  world.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  world.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

  // A tap inside one frame is both down and up in that frame.
  Input::Feed().TapKey(KeyCode::Space);
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(InputTest, TouchesGoThroughTheirPhases) {
  World world;
  auto& feed = Input::Feed();
  feed.TouchBegin(3, {100, 200});
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // GetTouch takes a position in the frame's list, not a finger id, so finger 3 sits at index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  feed.TouchMove(3, {110, 190});
  feed.TouchBegin(4, {5, 5});
  world.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, Vector2(110, 190));
  // From (100, 200) to (110, 190) is (10, -10).
  EXPECT_EQ(t.deltaPosition, Vector2(10, -10));
  feed.TouchEnd(3);
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch is reported for one frame; after that finger 4 moves up to index 0.
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
}

// With multi-touch off only the first finger down is seen, until it lifts; a finger that came
// down beside it is never promoted while it stays.
TEST(InputTest, MultiTouchOffShowsOnlyTheFirstFingerDown) {
  World world;
  EXPECT_TRUE(Input::multiTouchEnabled());
  Input::SetMultiTouchEnabled(false);
  InputFeed& feed = Input::Feed();
  struct Frame {
    const char* name;
    void (*feed)(InputFeed& f);
    int count, first;  // touches seen, the id of the first (-1: none)
  };
  // The rows run in order on one world, each building on the fingers left by the last. A lifted
  // finger still counts in its Ended frame, hence 1 and 3 in the third row.
  const Frame frames[] = {
      {"first down", [](InputFeed& f) { f.TouchBegin(3, {10, 10}); }, 1, 3},
      {"second down", [](InputFeed& f) { f.TouchBegin(1, {20, 20}); }, 1, 3},
      {"first lifts", [](InputFeed& f) { f.TouchEnd(3); }, 1, 3},
      {"the second stays unseen", [](InputFeed&) {}, 0, -1},
      {"a new one", [](InputFeed& f) { f.TouchBegin(5, {30, 30}); }, 1, 5},
  };
  for (const Frame& fr : frames) {
    SCOPED_TRACE(fr.name);
    fr.feed(feed);
    world.Step();
    ASSERT_EQ(Input::touchCount(), fr.count);
    if (fr.first >= 0) {
      EXPECT_EQ(Input::GetTouch(0).fingerId, fr.first);
    }
  }
  Input::SetMultiTouchEnabled(true);
  world.Step();
  // Fingers 1 and 5 are still down; finger 3 was lifted.
  EXPECT_EQ(Input::touchCount(), 2);  // on again: every finger down
}

TEST(InputTest, MouseTiltAndAxesHoldUntilChanged) {
  World world;
  Input::Feed().MoveMouse({20, 30});
  Input::Feed().PressMouseButton(0);
  Input::Feed().SetAcceleration({0.5f, 0, -0.8f});
  Input::Feed().SetAxis("Horizontal", 3);
  world.Step();
  EXPECT_EQ(Input::mousePosition(), Vector2(20, 30));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.5f);
  // The axis was fed 3 but reads back as 1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  world.StepFrames(3);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.5f);
  EXPECT_EQ(ParseKeyCode("Escape"), KeyCode::Escape);
  EXPECT_EQ(ParseKeyCode("Q"), KeyCode::Q);
  EXPECT_EQ(ParseKeyCode("Nope"), std::nullopt);
}

}  // namespace
}  // namespace engine
