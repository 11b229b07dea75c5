/*
 * Tests the in-process game services, partly through the general interface and partly through the
 * local object's own switches and counters. Each test sets the sign-in state, makes calls, steps
 * the world where an answer is due, and compares what was recorded. As the services are one object
 * per process, state is cleared between cases and between simulated runs.
 */
#include "engine/platform/game_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

class GameServicesTest : public testing::ResetFixture {
 protected:
  // The singleton outlives each test, so its state has to be cleared here or it would leak into
  // the next one.
  void ResetGame() override { LocalGameServices::Instance().Reset(); }
  LocalGameServices& local = LocalGameServices::Instance();
  World world;
};

TEST_F(GameServicesTest, SignInSucceedsIsRefusedAnswersLateOrFindsNoServices) {
  struct Case {
    const char* name;
    bool available;
    bool succeeds;
    float delay;
    bool result;
  };
  // The last case has sign-in set to succeed and still expects false, because missing services
  // outweigh that setting.
  for (const Case& c : {Case{"succeeds", true, true, 0, true}, Case{"refused", true, false, 0, false},
                        Case{"late", true, true, 6, true}, Case{"absent", false, true, 0, false}}) {
    SCOPED_TRACE(c.name);
    local.Reset();
    local.SetAvailable(c.available);
    local.SetSignInResult(c.succeeds);
    local.SetSignInDelay(c.delay);
    EXPECT_EQ(GameServices::Current().IsAvailable(), c.available);
    EXPECT_FALSE(GameServices::Current().IsSignedIn());
    std::optional<bool> result;
    GameServices::Current().SignIn([&](bool ok) { result = ok; });
    // Even with no delay the callback must not run inside the call.
    EXPECT_FALSE(result.has_value());
    if (c.delay > 0) {
      world.StepSeconds(c.delay - 0.1f);
      EXPECT_FALSE(result.has_value());
    }
    // For the late case this brings the total to 5.9 + 0.15 = 6.05 seconds, just past its delay of
    // 6; the others need only the next frame.
    world.StepSeconds(0.15f);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(GameServices::Current().IsSignedIn(), c.result);
    EXPECT_EQ(GameServices::Current().UserId(), c.result ? LocalGameServices::kUserId : "");
  }
}

TEST_F(GameServicesTest, TheAddressIsHandedOverOnlyWhenAskedForAndSignedIn) {
  local.SetUserEmail("player@example.org");
  local.SetSignedIn(true);
  // Signed in but never activated, so nobody has asked for the address yet.
  EXPECT_EQ(local.UserEmail(), "");
  local.Activate({.enableSavedGames = true, .requestEmail = true});
  EXPECT_EQ(local.UserEmail(), "player@example.org");
  local.SignOut();
  EXPECT_EQ(local.UserEmail(), "");
}

TEST_F(GameServicesTest, BoardsRankEveryPlayersBestAndLoadOnlyWhileSignedIn) {
  // Adding a rival's score works while signed out, so the board already has an entry when the
  // first load is tried.
  local.AddScore("race", {"rival", 0, "900", "", 900});
  std::optional<std::vector<LeaderboardScore>> loaded;
  // Dropped for good, not postponed: signing in later does not bring this callback back.
  local.LoadScores("race", [&](std::vector<LeaderboardScore> s) { loaded = std::move(s); });
  world.Step();
  EXPECT_FALSE(loaded);
  local.SetSignedIn(true);
  for (std::int64_t score : {500, 1200, 700}) local.ReportScore("race", score);
  local.LoadScores("race", [&](std::vector<LeaderboardScore> s) { loaded = std::move(s); });
  EXPECT_FALSE(loaded);  // on the main thread, next frame
  world.Step();
  ASSERT_TRUE(loaded);
  // Three reports from the local player share one entry, which joins the rival's.
  ASSERT_EQ(loaded->size(), 2u);
  EXPECT_EQ((*loaded)[0].userId, LocalGameServices::kUserId);
  EXPECT_EQ((*loaded)[0].value, 1200);
  EXPECT_EQ((*loaded)[0].rank, 1);
  EXPECT_EQ((*loaded)[1].rank, 2);
  // The last report counts here, although 1200 remains the best and ranks above the rival's 900.
  EXPECT_EQ(local.LastScore("race"), 700);
  EXPECT_EQ(local.UserImage("rival"), std::nullopt);
  local.SetUserImage("rival", ProfileImage{32, 32});
  EXPECT_EQ(local.UserImage("rival")->width, 32);
}

TEST_F(GameServicesTest, AchievementsAndScoresAreRecordedOnlyWhileSignedIn) {
  GameServices& services = GameServices::Current();
  // Only the middle pass may leave traces; the third shows that recording stops again after
  // signing out.
  for (bool signedIn : {false, true, false}) {
    local.SetSignedIn(signedIn);
    services.IncrementAchievement("mileage", 1);
    services.IncrementAchievement("mileage", 2);
    services.UnlockAchievement(signedIn ? "newbie" : "wasted");
    services.ReportScore("board", signedIn ? 123 : 7);
  }
  // 1 + 2 from the signed-in pass; the same calls in the other two passes add nothing.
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

TEST_F(GameServicesTest, ARecordFileCarriesWhatWasEarnedToTheNextRun) {
  testing::TempDir folder;
  const auto file = folder.Path() / "record.json";
  local.SetRecordFile(file);
  local.SetSignedIn(true);
  local.IncrementAchievement("walk", 2);
  local.UnlockAchievement("newbie");
  // Reaches the unlocked list through its progress of 100, without an unlock call.
  local.ReportProgress("wasted", 100);
  local.ReportScore("race", 1500);
  local.ReportScore("race", 900);
  // Clears memory and the path but not the file, which is what a restart looks like to the
  // services.
  local.Reset();  // a new run
  local.SetRecordFile(file);
  local.SetSignedIn(true);
  local.IncrementAchievement("walk", 1);
  // 2 steps read back from the file plus the 1 just added.
  EXPECT_EQ(local.AchievementSteps("walk"), 3);
  // The ids come out in alphabetical order because they are kept in a sorted map.
  EXPECT_EQ(local.AllUnlocked(), (std::vector<std::string>{"newbie", "wasted"}));
  EXPECT_EQ(local.OwnBestScores().at("race"), 1500);

  // A broken record stays as it is, and the run keeps to memory.
  const auto broken = folder.Write("broken.json", "{\"steps\": ");
  local.Reset();
  local.SetRecordFile(broken);
  local.SetSignedIn(true);
  // An accepted unlock would rewrite the record if the path had been kept, so the unchanged text
  // below proves that it was not.
  local.UnlockAchievement("newbie");
  std::ifstream in(broken);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{\"steps\": ");
}

}  // namespace
}  // namespace engine
