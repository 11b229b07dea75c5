/*
 * Drives the facade against the in-process LocalGameServices, which plays the platform: tests set
 * its availability, sign-in outcome and delay, then read back what reached it. Answers arrive as
 * the world is stepped, so a test makes its call, steps, and then checks. Log captures verify
 * messages as well as effects, including that the e-mail address stays out of the log.
 */
#include "services/social_instance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/log/debug.h"
#include "engine/platform/game_services.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "services/social_helper.h"

namespace {

class SocialInstanceTest : public engine::testing::ResetFixture {
 protected:
  // The local services are one shared instance that outlives a test's world, so scores and sign-in
  // state would otherwise carry over into the next test.
  void ResetGame() override { engine::LocalGameServices::Instance().Reset(); }
  // The returned component may already have removed itself in Awake, as a duplicate or for want of
  // services; tests that provoke this ignore the result.
  static SocialInstance& Make(bool autoConnect) {
    engine::GameObject* go = engine::GameObject::Create("SocialInstance");
    go->SetActive(false);  // autoConnect is a scene setting: set before the component wakes
    auto& social = go->AddComponent<SocialInstance>();
    social.autoConnect = autoConnect;
    go->SetActive(true);
    return social;
  }
  // The signed-in state is set directly, without a Connect, so no sign-in is counted and no result
  // event is raised.
  SocialInstance& SignedIn() {
    SocialInstance& social = Make(false);
    local.SetSignedIn(true);
    return social;
  }
  engine::LocalGameServices& local = engine::LocalGameServices::Instance();
  engine::World world;
};

TEST_F(SocialInstanceTest, SignInAtCreationEndsInOneResultPerOutcome) {
  struct Case {
    const char* name;
    bool succeeds;
    float delay;
  };
  for (const Case& c : {Case{"signed in", true, 0}, Case{"refused", false, 0}, Case{"late", true, 7}}) {
    SCOPED_TRACE(c.name);
    // Each case needs its own world: in a shared one the first facade would stay registered and
    // the next Make would destroy its own object.
    engine::World fresh;
    local.Reset();
    local.SetSignInResult(c.succeeds);
    local.SetSignInDelay(c.delay);
    int started = 0;
    std::vector<bool> results;
    SocialInstance::onAuthentificationStart.Subscribe([&] { ++started; });
    SocialInstance::onAuthResult.Subscribe([&](bool ok) { results.push_back(ok); });
    engine::LogCapture log;
    SocialInstance& social = Make(true);
    EXPECT_EQ(SocialInstance::Instance(), &social);
    EXPECT_EQ(started, 1);
    // The start-up's own Connect while the first sign-in runs joins it.
    social.Connect();
    if (c.delay > 0) {
      // For the late case this stops at 6 of 7 seconds, before the answer is due; the step of 1.1
      // below carries the time to 7.1, just past it.
      fresh.StepSeconds(c.delay - 1);
      EXPECT_TRUE(results.empty());
    }
    fresh.StepSeconds(1.1f);
    EXPECT_EQ(local.SignInCount(), 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(results, std::vector<bool>{c.succeeds});
    EXPECT_EQ(SocialInstance::Authentificated(), c.succeeds);
    EXPECT_EQ(log.Count(c.succeeds ? "Auth result True" : "Auth result False"), 1);
    ASSERT_TRUE(local.Config());
    EXPECT_TRUE(local.Config()->enableSavedGames);
    EXPECT_TRUE(local.Config()->requestEmail);
    // A later Connect signs in again and answers again.
    social.Connect();
    // The delay still applies to the second sign-in, so the step again goes slightly beyond it.
    fresh.StepSeconds(c.delay + 0.1f);
    EXPECT_EQ(local.SignInCount(), 2);
    EXPECT_EQ(results.size(), 2u);
  }
}

TEST_F(SocialInstanceTest, OneFacadePerRunAndNoneWithoutGameServices) {
  SocialInstance& first = Make(false);
  Make(false);
  // The duplicate is counted only after a step, when its removal has gone through.
  world.Step();
  EXPECT_EQ(SocialInstance::Instance(), &first);
  EXPECT_EQ(world.FindObjectsOfType<SocialInstance>().size(), 1u);

  engine::World bare;
  local.Reset();
  local.SetAvailable(false);
  // autoConnect is on here on purpose: a sign-in count of 0 then shows that Awake gave up before
  // reaching Initialize.
  Make(true);
  bare.Step();
  EXPECT_EQ(SocialInstance::Instance(), nullptr);
  EXPECT_EQ(bare.FindObjectsOfType<SocialInstance>().size(), 0u);
  EXPECT_EQ(local.SignInCount(), 0);
}

TEST_F(SocialInstanceTest, ReportsAndScreensReachTheServicesOnlyWhenSignedIn) {
  SocialInstance& social = Make(false);
  SocialHelper& helper = social.gameObject().AddComponent<SocialHelper>();
  // Both passes make the same calls on the same services without a reset between them. Totals of 1
  // rather than 2 therefore prove that the signed-out pass sent nothing.
  for (bool signedIn : {false, true}) {
    local.SetSignedIn(signedIn);
    EXPECT_EQ(SocialInstance::Authentificated(), signedIn);
    helper.IncrementAchievement("mileage", 1, 10);
    helper.UnlockAchievement("newbie");
    helper.ReportScore("board", std::int64_t{42});
    helper.ShowLeaderboard("board");
    helper.ShowAchievements();
  }
  // The achievement's total is not sent: one step is one step. An unlock is progress 100.
  EXPECT_EQ(local.AchievementSteps("mileage"), 1);
  EXPECT_EQ(local.Progress("newbie"), 100.0);
  EXPECT_EQ(local.ScoresReported("board"), 1);
  EXPECT_EQ(local.ScreensShown(), (std::vector<std::string>{"leaderboard:board", "achievements"}));
  local.SignOut();
  social.autoConnect = true;
  social.ShowLeaderboards();  // signs in first
  // Just this one is counted, because SetSignedIn above changed the state without a sign-in.
  EXPECT_EQ(local.SignInCount(), 1);
}

TEST_F(SocialInstanceTest, ScoresAreScaledAndTruncated) {
  SocialInstance& social = SignedIn();
  struct Case {
    float value;
    std::optional<int> decimals;  // none: a time in seconds
    std::optional<std::int64_t> sent;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The values sit where rounding and truncation differ or where the range ends: 83.2567 s is sent
  // as 83256, not 83257, and 1.2345 with two places gives 123.45, sent as 123. 1e17 with three
  // places is 1e20, beyond 64 bits, so nothing is sent.
  for (const Case& c : {Case{1.5f, std::nullopt, 1500}, Case{0.0015f, std::nullopt, 1}, Case{83.2567f, std::nullopt, 83256},
                        Case{12.345f, 2, 1234}, Case{1.2345f, 2, 123}, Case{1234.5f, 0, 1234}, Case{-3.75f, 1, -37},
                        Case{0, 2, 0}, Case{1e17f, 3, std::nullopt}, Case{std::nanf(""), 2, std::nullopt},
                        Case{inf, 0, std::nullopt}, Case{inf, std::nullopt, std::nullopt}}) {
    engine::LogCapture log;
    // Clears the previous case's score; a dropped one must leave the board empty, which matches
    // the nullopt in the table.
    local.Reset();
    local.SetSignedIn(true);
    if (c.decimals)
      social.ReportScore("board", c.value, *c.decimals);
    else
      social.ReportScore("board", c.value);
    EXPECT_EQ(local.LastScore("board"), c.sent) << c.value;
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.sent ? 0 : 1) << c.value;
  }
}

TEST_F(SocialInstanceTest, TheUserScoreIsThePlayersOwnEntryOrNone) {
  SocialInstance& social = SignedIn();
  // The rival's entry makes the first pass a non-empty board without the player, so a lookup that
  // simply took the first entry would fail.
  local.AddScore("race", {"rival", 0, "90", "12/01/2026 10:00:00", 90});
  for (bool hasOwn : {false, true}) {
    if (hasOwn) social.ReportScore("race", std::int64_t{75});
    engine::LogCapture log;
    std::vector<std::optional<engine::LeaderboardScore>> got;
    social.LoadUserScore("race", [&](std::optional<engine::LeaderboardScore> s) { got.push_back(s); });
    world.Step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].has_value(), hasOwn);
    EXPECT_EQ(log.Count(hasOwn ? "Scores loaded. Count 2" : "Scores loaded. Count 1"), 1);
    if (hasOwn) {
      // The local board ranks higher values first: the player's 75 comes after the rival's 90.
      EXPECT_EQ(got[0]->rank, 2);
      // The expected text stops before the date, which the message also carries and the test does
      // not fix.
      EXPECT_EQ(log.Count("User score found : local_player, rank 2, value 75"), 1);
    }
  }
  local.SignOut();
  bool called = false;
  social.LoadUserScore("race", [&](auto) { called = true; });
  social.LoadScores("race", [&](auto) { called = true; });
  // Gives a wrongly sent request time to answer; checking at once would miss a late callback.
  world.StepFrames(2);
  EXPECT_FALSE(called);
}

TEST_F(SocialInstanceTest, TheAddressIsGivenOnlyWhileSignedIn) {
  local.SetUserEmail("player@example.org");
  Make(true);
  // The sign-in has begun but its answer needs a step, so the address is still withheld.
  EXPECT_EQ(SocialInstance::UserEmail(), "");
  engine::LogCapture log;
  world.Step();
  EXPECT_EQ(SocialInstance::UserEmail(), "player@example.org");
  for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("player@"), std::string::npos) << e.message;
  local.SignOut();
  EXPECT_EQ(SocialInstance::UserEmail(), "");
}

}  // namespace
