/*
 * Checks the delayed, repeated and real-time routines by stepping a world and changing the time
 * scale between steps. The fixture supplies the world and a host behaviour that the routines are
 * started on. The last test stands apart: it covers the guarded callback helper and needs no
 * world.
 */
#include "core/coroutine_utility.h"

#include <gtest/gtest.h>

#include "core/action_extensions.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

namespace {

using engine::Time;

// Has no behaviour of its own; it only gives the routines an owner that can be disabled.
class Host : public engine::Behaviour {};

// Counts its per-frame handler; the unscaled update calls it while time stands still.
class Ticker : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class CoroutineUtilityTest : public ::testing::Test {
 protected:
  engine::World world;  // 60 frames per second of real time
  engine::GameObject* go = engine::GameObject::Create("Host");
  Host& host = go->AddComponent<Host>();
};

TEST_F(CoroutineUtilityTest, DoWaitsGameTimeAndStandsStillWhilePaused) {
  int calls = 0;
  CoroutineUtility::Do(host, [&] { ++calls; }, 0.5f);
  world.StepSeconds(0.4f);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(0);
  world.StepSeconds(2);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1);
  world.StepSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  world.StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineUtilityTest, DoWithZeroDelayRunsNextFrameAndUnsetActionIsSafe) {
  int calls = 0;
  CoroutineUtility::Do(host, [&] { ++calls; }, 0);
  CoroutineUtility::Do(host, nullptr, 0);
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineUtilityTest, DisablingTheRootDropsTheAction) {
  int calls = 0;
  CoroutineUtility::Do(host, [&] { ++calls; }, 0.2f);
  CoroutineUtility::DoRepeating(host, 0.1f, [] { return true; }, [&] { ++calls; });
  // Disabling ends both routines; enabling the host again does not bring them back.
  host.SetEnabled(false);
  host.SetEnabled(true);
  world.StepSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineUtilityTest, DoRepeatingStartsNextFrameAndStopsWhenTheConditionFails) {
  int calls = 0;
  CoroutineUtility::DoRepeating(host, 0.25f, [&] { return calls < 3; }, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 1);
  // Only 0.2 s of the 0.25 s interval have passed, so the second call is still to come.
  world.StepSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  world.StepSeconds(2);
  EXPECT_EQ(calls, 3);

  int never = 0;
  CoroutineUtility::DoRepeating(host, 0.1f, [] { return false; }, [&] { ++never; });
  // An unset condition counts as a failed one, not as "repeat forever".
  CoroutineUtility::DoRepeating(host, 0.1f, nullptr, [&] { ++never; });
  world.StepSeconds(1);
  EXPECT_EQ(never, 0);
}

engine::Routine RealWait(bool* done) {
  co_await CoroutineUtility::WaitForRealTime(0.5f);
  *done = true;
}

TEST_F(CoroutineUtilityTest, RealTimeWaitRunsWhilePaused) {
  bool done = false;
  host.StartRoutine(RealWait(&done));
  Time::SetTimeScale(0);
  world.StepSeconds(0.4f);
  EXPECT_FALSE(done);
  world.StepSeconds(0.2f);
  EXPECT_TRUE(done);
}

TEST_F(CoroutineUtilityTest, UnscaledUpdateRunsHandlersOnlyWhileTimeStandsStill) {
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  engine::GameObject* child = engine::GameObject::Create("Child");
  // The ticker sits on a child, so the count also shows that the handlers reach below the target.
  child->transform().SetParent(&panel->transform());
  Ticker& ticker = child->AddComponent<Ticker>();
  Time::SetTimeScale(0);
  CoroutineUtility::StartUnscaledTimeUpdate(host, *panel, 0.1f);
  world.StepSeconds(1);
  int framesOfUpdates = 60;  // the world's own Update still runs every frame
  // One second at 0.1 s intervals gives about ten extra calls; the margin of one allows for waits
  // that end on a frame boundary.
  EXPECT_GE(ticker.updates - framesOfUpdates, 9);
  EXPECT_LE(ticker.updates - framesOfUpdates, 11);
  Time::SetTimeScale(1);
  world.StepSeconds(0.2f);
  int after = ticker.updates;
  world.StepSeconds(1);
  EXPECT_EQ(ticker.updates - after, 60);
  // The routine has ended by itself once the time scale was back at 1, not merely gone quiet.
  EXPECT_EQ(world.RoutineCount(), 0);
}

TEST(ActionExtensionsTest, CallsOnlyASetCallback) {
  int sum = 0;
  std::function<void(int, int)> add = [&](int a, int b) { sum += a + b; };
  ActionExtensions::CallIfNotNull(add, 2, 3);
  std::function<void(int, int)> unset;
  // Were this call to go through, the sum would be 10 and not 5.
  ActionExtensions::CallIfNotNull(unset, 2, 3);
  void (*none)() = nullptr;
  ActionExtensions::CallIfNotNull(none);
  EXPECT_EQ(sum, 5);
}

}  // namespace
