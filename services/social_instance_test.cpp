#include "services/social_instance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log/debug.h"
#include "engine/platform/game_services.h"
#include "engine/testing/reset_fixture.h"

namespace {

class SocialInstanceTest : public engine::testing::ResetFixture {
 protected:
  void ResetGame() override { engine::LocalGameServices::Instance().Reset(); }
  engine::LocalGameServices& local = engine::LocalGameServices::Instance();
};

TEST_F(SocialInstanceTest, ReportsReachTheServicesOnlyWhenSignedIn) {
  for (bool signedIn : {false, true}) {
    local.SetSignedIn(signedIn);
    EXPECT_EQ(SocialInstance::Authentificated(), signedIn);
    SocialInstance::IncrementAchievement("mileage", 1, 10);
    SocialInstance::ReportScore("board", 2.5f, 0);
  }
  // The achievement's total is not sent: one step is one step.
  EXPECT_EQ(local.AchievementSteps("mileage"), 1);
  EXPECT_EQ(local.ScoresReported("board"), 1);
  EXPECT_EQ(local.LastScore("board"), 2);
}

TEST_F(SocialInstanceTest, ScoresAreScaledByTheirDecimalsAndTruncated) {
  local.SetSignedIn(true);
  struct Case {
    float score;
    int decimals;
    std::optional<std::int64_t> sent;
  };
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{1.2345f, 2, 123}, Case{1234.5f, 0, 1234}, Case{287.456f, 2, 28745},
                        Case{-3.75f, 1, -37}, Case{0, 2, 0}, Case{1e17f, 3, std::nullopt},
                        Case{std::nanf(""), 2, std::nullopt}, Case{inf, 0, std::nullopt}}) {
    engine::LogCapture log;
    local.Reset();
    local.SetSignedIn(true);
    SocialInstance::ReportScore("board", c.score, c.decimals);
    EXPECT_EQ(local.LastScore("board"), c.sent) << c.score;
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.sent ? 0 : 1) << c.score;
  }
}

}  // namespace
