/*
 * Checks the blinking patterns in motion and as plain functions. One test steps the world and
 * reads which flares are lit, one asks the static functions directly, and one makes the red string
 * too short. The fixture creates one object per flare and sets the starting pattern after the
 * component is added, so the tests rely on the routine beginning only once the world is stepped.
 */
#include "services/play/new_year_flares_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "services/internet_time_test_support.h"

namespace {

using Anim = NewYearFlaresController::FlareAnim;

class FlaresTest : public engine::testing::ResetFixture {
 protected:
  NewYearFlaresController& Make(int blue, int red, Anim first) {
    auto& flares = engine::GameObject::Create("Flares")->AddComponent<NewYearFlaresController>();
    flares.flareAnimation = first;
    for (int i = 0; i < blue; ++i) flares.blueFlares.emplace_back(engine::GameObject::Create("Blue" + std::to_string(i)));
    for (int i = 0; i < red; ++i) flares.redFlares.emplace_back(engine::GameObject::Create("Red" + std::to_string(i)));
    return flares;
  }
  // The lit flare of a list, -1 when none or several are lit.
  static int Lit(const std::vector<engine::Ref<engine::GameObject>>& flares) {
    // The value -2 stands for several and sticks: a third lit flare finds lit different from -1
    // and writes -2 again, so the result cannot turn back into an index.
    int lit = -1;
    for (std::size_t i = 0; i < flares.size(); ++i)
      if (flares[i]->ActiveSelf()) lit = lit == -1 ? static_cast<int>(i) : -2;
    return lit < -1 ? -1 : lit;
  }
  engine::World world;
};

TEST_F(FlaresTest, QueueOneReverseRunsOneLightOutAndBackInOppositeDirections) {
  // Frames of 1/32 s: each 0.1 s step lasts four frames; read in the middle of each.
  world.settings().frameTime = 1.0f / 32;
  auto& flares = Make(4, 4, Anim::QueueOneReverse);
  std::vector<int> blue, red;
  // A step of 0.1 s is 3.2 frames, so it ends on the fourth. Starting at frame 2 and advancing by
  // 4 reads frames 2, 6, 10 and so on up to 30, away from the changes.
  world.StepFrames(2);
  for (int step = 0; step < 8; ++step) {
    blue.push_back(Lit(flares.blueFlares));
    red.push_back(Lit(flares.redFlares));
    world.StepFrames(4);
  }
  // Four flares take eight steps, and the flare at the turn stays lit for two of them. Red mirrors
  // blue: at each step the two indices add up to 3.
  EXPECT_EQ(blue, (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0}));
  EXPECT_EQ(red, (std::vector<int>{3, 2, 1, 0, 0, 1, 2, 3}));
  // Then every flare goes dark and the one-by-one blinking begins.
  EXPECT_TRUE(flares.blueFlares[1]->ActiveSelf());
  // The last advance of the loop ends at frame 34, two frames past the 32 of this pattern, so
  // these two lines read the first step of the next one.
  EXPECT_FALSE(flares.redFlares[1]->ActiveSelf());
}

TEST_F(FlaresTest, EveryPatternHasItsStepsWaitAndSuccessor) {
  struct Case {
    Anim anim;
    int steps;
    float wait;
    Anim next;
    std::vector<bool> blueAtStep1;
  };
  // The rows stand in the order of the cycle: each names the next row as its successor and the
  // last returns to the first. At step 1 QueueAllUp has lit flares 0 and 1, while QueueAllDawn has
  // already darkened the same two.
  const Case cases[] = {{Anim::QueueAllUp, 4, 0.3f, Anim::BlickAll, {true, true, false, false}},
                        {Anim::BlickAll, 10, 0.5f, Anim::QueueAllDawn, {false, false, false, false}},
                        {Anim::QueueAllDawn, 4, 0.3f, Anim::QueueOneReverse, {false, false, true, true}},
                        {Anim::QueueOneReverse, 8, 0.1f, Anim::BlickOne, {false, true, false, false}},
                        {Anim::BlickOne, 10, 0.5f, Anim::ThroughOne, {false, false, false, false}},
                        {Anim::ThroughOne, 10, 0.5f, Anim::QueueAllUp, {false, true, false, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anim));
    EXPECT_EQ(NewYearFlaresController::Steps(c.anim, 4), c.steps);
    EXPECT_FLOAT_EQ(NewYearFlaresController::StepWait(c.anim), c.wait);
    EXPECT_EQ(NewYearFlaresController::Next(c.anim), c.next);
    std::vector<bool> lit;
    for (int i = 0; i < 4; ++i) lit.push_back(NewYearFlaresController::IsOn(c.anim, false, 1, i, 4));
    EXPECT_EQ(lit, c.blueAtStep1);
  }
}

// In this pattern red index 3, the missing one, comes up at steps 0 and 7. Two seconds cover the
// whole pattern of 8 x 0.1 s, so the gap is met twice while the message must appear once.
TEST_F(FlaresTest, AShortRedStringIsLoggedOnceAndSkipped) {
  bonus_test::LogLines log;
  auto& flares = Make(4, 3, Anim::QueueOneReverse);
  world.StepSeconds(2);
  EXPECT_EQ(log.Count("3 red flares for 4 blue"), 1);
  EXPECT_TRUE(flares.gameObject().ActiveSelf());
}

}  // namespace
