#include "online/online_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace {

// A stay whose start sequence waits a long time before its last step, and whose end sequence
// waits a frame before its last step.
class RecordingMode : public OnlineMode {
 public:
  std::vector<std::string> steps;

 protected:
  engine::Routine StartProcessRoutine() override {
    steps.push_back("start");
    co_await engine::Wait::Seconds(10);
    steps.push_back("started");
  }
  engine::Routine EndRoutine() override {
    steps.push_back(isStarted ? "end while started" : "end");
    co_await engine::Wait::NextFrame();
    steps.push_back("ended");
  }
};

TEST(OnlineMode, ExitStopsTheStartSequenceRunsTheEndOnceAndOnlyAfterAStart) {
  engine::World world;
  auto& mode = engine::GameObject::Create("Online")->AddComponent<RecordingMode>();
  mode.ExitOnline();  // never started: nothing
  world.Step();
  EXPECT_TRUE(mode.steps.empty());

  mode.StartOnline();
  mode.StartOnline();
  EXPECT_TRUE(mode.IsStarted());
  world.StepSeconds(1);
  EXPECT_EQ(mode.steps, std::vector<std::string>{"start"});

  mode.ExitOnline();
  EXPECT_FALSE(mode.IsStarted());
  mode.ExitOnline();
  world.StepSeconds(12);
  // The end sequence begins while still marked started, as the stay is marked ended after it.
  EXPECT_EQ(mode.steps, (std::vector<std::string>{"start", "end while started", "ended"}));

  // A new stay can begin after the end.
  mode.StartOnline();
  EXPECT_EQ(mode.steps.back(), "start");
}

}  // namespace
