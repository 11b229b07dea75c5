#include "services/social_instance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log/debug.h"
#include "engine/platform/game_services.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

class SocialInstanceTest : public engine::testing::ResetFixture {
 protected:
  void ResetGame() override { engine::LocalGameServices::Instance().Reset(); }
  SocialInstance& Make(bool autoConnect = false) {
    engine::GameObject* go = engine::GameObject::Create("SocialInstance");
    auto& social = go->AddComponent<SocialInstance>();
    social.autoConnect = autoConnect;
    return social;
  }
  engine::LocalGameServices& local = engine::LocalGameServices::Instance();
  engine::World world;
};

TEST_F(SocialInstanceTest, ScoresAreScaledByTheirDecimalsAndTruncated) {
  SocialInstance& social = Make();
  struct Case {
    float score;
    int decimals;
    std::optional<std::int64_t> sent;
  };
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{12.345f, 2, 1234}, Case{1.2345f, 2, 123}, Case{1234.5f, 0, 1234},
                        Case{287.456f, 2, 28745}, Case{-3.75f, 1, -37}, Case{0, 2, 0}, Case{1e17f, 3, std::nullopt},
                        Case{std::nanf(""), 2, std::nullopt}, Case{inf, 0, std::nullopt}}) {
    engine::LogCapture log;
    local.Reset();
    local.SetSignedIn(true);
    social.ReportScore("board", c.score, c.decimals);
    EXPECT_EQ(local.LastScore("board"), c.sent) << c.score;
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.sent ? 0 : 1) << c.score;
  }
}

}  // namespace
