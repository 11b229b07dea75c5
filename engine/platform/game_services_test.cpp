#include "engine/platform/game_services.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

class GameServicesTest : public testing::ResetFixture {
 protected:
  void ResetGame() override { LocalGameServices::Instance().Reset(); }
  LocalGameServices& local = LocalGameServices::Instance();
  World world;
};

TEST_F(GameServicesTest, SignInEndsOnTheNextFrameWithTheChosenResult) {
  EXPECT_FALSE(GameServices::Current().IsSignedIn());
  for (bool succeeds : {false, true}) {
    local.SetSignInResult(succeeds);
    std::optional<bool> result;
    GameServices::Current().SignIn([&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value());
    world.Step();
    EXPECT_EQ(result, succeeds);
    EXPECT_EQ(GameServices::Current().IsSignedIn(), succeeds);
  }
}

TEST_F(GameServicesTest, AchievementsAndScoresAreRecordedOnlyWhileSignedIn) {
  GameServices& services = GameServices::Current();
  for (bool signedIn : {false, true, false}) {
    local.SetSignedIn(signedIn);
    services.IncrementAchievement("mileage", 1);
    services.IncrementAchievement("mileage", 2);
    services.UnlockAchievement(signedIn ? "newbie" : "wasted");
    services.ReportScore("board", signedIn ? 123 : 7);
  }
  EXPECT_EQ(local.AchievementSteps("mileage"), 3);
  EXPECT_EQ(local.AchievementSteps("other"), 0);
  EXPECT_TRUE(local.IsUnlocked("newbie"));
  EXPECT_FALSE(local.IsUnlocked("wasted"));
  EXPECT_EQ(local.LastScore("board"), 123);
  EXPECT_EQ(local.ScoresReported("board"), 1);
  EXPECT_EQ(local.LastScore("other"), std::nullopt);

  local.Reset();
  EXPECT_FALSE(local.IsSignedIn());
  EXPECT_EQ(local.AchievementSteps("mileage"), 0);
  EXPECT_EQ(local.ScoresReported("board"), 0);
}

}  // namespace
}  // namespace engine
