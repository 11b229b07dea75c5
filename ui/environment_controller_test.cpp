#include "ui/environment_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

class EnvironmentControllerTest : public engine::testing::ResetFixture {
 protected:
  // A controller over a fresh sun at `angle`, created inactive so the sun is set before enabling.
  EnvironmentController& Make(float angle) {
    engine::GameObject* sunObject = engine::GameObject::Create("Sun");
    light = &sunObject->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    engine::GameObject* go = engine::GameObject::Create("Environment");
    go->SetActive(false);
    auto& env = go->AddComponent<EnvironmentController>();
    env.sun.Reset(light);
    env.defaultPosition = angle;
    env.onLightsStateChanged.AddListener([this](bool on) { raised.push_back(on); });
    go->SetActive(true);
    return env;
  }
  engine::World world;
  engine::Light* light = nullptr;
  std::vector<bool> raised;
};

// The lights follow the day factor: off at noon, on below the threshold, raised only on a change
// (and with false at every enabling); the shadows need the sun above the horizon.
TEST_F(EnvironmentControllerTest, LightsFollowTheDayFactorAndAreRaisedOnlyOnAChange) {
  const struct {
    float angle;
    float factor;
    bool lights;
    engine::LightShadows shadows;
  } cases[] = {
      {90, 1, false, engine::LightShadows::Soft},
      {-90, -2.0f / 3, true, engine::LightShadows::None},
      {0, 1.0f / 6, true, engine::LightShadows::None},
      {20, (0.34202f + 0.2f) / 1.2f, false, engine::LightShadows::Soft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    raised.clear();
    auto& env = Make(c.angle);
    world.Step();  // Start puts the sun at its default position, the first refresh follows
    env.SetEnabled(false);
    env.SetSunAngle(c.angle);
    env.RefreshEnvironment(true);
    EXPECT_NEAR(env.DayFactor(), c.factor, 2e-3);
    EXPECT_EQ(env.IsLightsEnabled(), c.lights);
    EXPECT_EQ(light->shadows, c.shadows);
    const std::vector<bool> expected = c.lights ? std::vector<bool>{false, true} : std::vector<bool>{false};
    EXPECT_EQ(raised, expected);
    env.RefreshEnvironment(true);
    EXPECT_EQ(raised, expected);
    env.gameObject().SetActive(false);
    light->gameObject().SetActive(false);
  }
  EXPECT_EQ(EnvironmentController::Instance()->defaultPosition, 20);
}

// Enabled, the sun turns 3 degrees a second by day and 6 by night; disabled, it holds.
TEST_F(EnvironmentControllerTest, TheSunTurnsFasterByNightAndHoldsWhileDisabled) {
  auto& env = Make(60);
  world.StepSeconds(1);
  EXPECT_NEAR(env.SunAngle(), 57, 0.1);
  env.SetSunAngle(300);  // below the horizon: -60
  world.StepSeconds(1);
  EXPECT_NEAR(env.SunAngle(), 294, 0.1);
  env.SetEnabled(false);
  world.StepSeconds(1);
  EXPECT_NEAR(env.SunAngle(), 294, 0.1);
  // Setting the angle keeps the vertical-axis angle.
  light->transform().SetEulerAngles({10, 45, 0});
  env.SetSunAngle(30);
  EXPECT_NEAR(light->transform().EulerAngles().y, 45, 1e-3);
  EXPECT_NEAR(env.SunAngle(), 30, 1e-3);
}

TEST_F(EnvironmentControllerTest, WithoutASunItLogsAndDisablesItself) {
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("Environment");
  go->SetActive(false);
  auto& env = go->AddComponent<EnvironmentController>();
  go->SetActive(true);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Sun variable is NULL!"), 1);
  EXPECT_FALSE(env.Enabled());
  world.Step();
}

}  // namespace
