#include "ui/environment_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "ui/emit_renderer.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include <functional>

namespace {

class EnvironmentControllerTest : public engine::testing::ResetFixture {
 protected:
  // A controller over a fresh sun at `angle`, created inactive so the sun is set before enabling.
  EnvironmentController& Make(float angle, const std::function<void(EnvironmentController&)>& setUp = {}) {
    engine::GameObject* sunObject = engine::GameObject::Create("Sun");
    light = &sunObject->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    engine::GameObject* go = engine::GameObject::Create("Environment");
    go->SetActive(false);
    auto& env = go->AddComponent<EnvironmentController>();
    env.sun.Reset(light);
    env.defaultPosition = angle;
    if (setUp) setUp(env);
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

// Every lighting value follows the day factor through its curve or gradient, the underwater set
// below the water level, while flare and ambient colour keep the above-water gradient; emissive
// materials collected at creation are driven and a destroyed one is skipped.
TEST_F(EnvironmentControllerTest, TheLookFollowsTheDayFactorAboveAndUnderWater) {
  const engine::Color red{1, 0, 0, 1};
  auto gray = [](float v) { return engine::Color{v, v, v, 1}; };
  auto sky = std::make_unique<engine::Material>();
  engine::RenderSettings::Current().skybox = sky.get();
  std::vector<std::unique_ptr<engine::Material>> emissive;
  for (int i = 0; i < 2; ++i) {
    emissive.push_back(std::make_unique<engine::Material>());
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    lamp->AddComponent<engine::MeshRenderer>().SetSharedMaterial(emissive.back().get());
    lamp->AddComponent<EmitRenderer>().useSharedMaterial = true;
  }
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->AddComponent<engine::Camera>();

  const struct {
    float angle, cameraHeight;
    bool underwater;
    float factor, intensity, reflection, fog, ambient, atmosphere;
  } cases[] = {
      // The sun straight down: every curve at its end value 1 (fog 0.004 scaled by 2).
      {90, 10, false, 1, 1, 1, 0.008f, 1, 0.87f},
      // From straight below: the values at 0.
      {-90, 10, false, -2.0f / 3, 0.2f, 0.1f, 0.016f, 0.6f, 0.4f},
      // Factor 0.25 with flat end tangents: 0.2 + 0.8 * 0.15625.
      {5.7392f, 10, false, 0.25f, 0.325f, 0.1f + 0.9f * 0.15625f, 2 * (0.008f - 0.004f * 0.15625f), 0.6f + 0.4f * 0.15625f,
       0.4f + 0.47f * 0.15625f},
      // Just below the water level: the underwater curves.
      {90, 4.9f, true, 1, 0.4f, 1, 0.04f, 1, 0.87f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle + c.cameraHeight);
    auto& env = Make(c.angle, [&](EnvironmentController& e) {
      e.sunColor.SetKeys({{gray(0), 0}, {gray(1), 1}}, {});
      e.underwaterSunColor.SetKeys({{red, 0}}, {});
      e.skyboxTint.SetKeys({{gray(0.5f), 0}, {gray(1), 1}}, {});
      e.emissionGradient.SetKeys({{gray(1), 0}, {gray(0), 1}}, {});
      e.fogScale = 2;
    });
    auto& flare = light->gameObject().AddComponent<engine::LensFlare>();
    env.Awake();  // again, now that the sun has a flare
    cameraObject->transform().SetPosition({0, c.cameraHeight, 0});
    env.SetEnabled(false);
    env.SetSunAngle(c.angle);
    if (&c == &cases[3]) emissive[1].reset();  // a destroyed material is skipped
    env.RefreshEnvironment(true);
    const float f = std::clamp(c.factor, 0.0f, 1.0f);
    EXPECT_NEAR(env.DayFactor(), c.factor, 1e-3);
    EXPECT_EQ(env.IsPlayerUnderwater(), c.underwater);
    EXPECT_NEAR(light->intensity, c.intensity, 1e-3);
    const auto& scene = engine::RenderSettings::Current();
    EXPECT_NEAR(scene.reflectionIntensity, c.reflection, 1e-3);
    EXPECT_NEAR(scene.fogDensity, c.fog, 1e-4);
    EXPECT_NEAR(scene.ambientIntensity, c.ambient, 1e-3);
    EXPECT_NEAR(sky->GetFloat("_AtmosphereThickness"), c.atmosphere, 1e-3);
    EXPECT_NEAR(sky->GetColor("_Tint").r, 0.5f + 0.5f * f, 1e-3);
    EXPECT_NEAR(light->color.g, c.underwater ? 0 : f, 1e-3);
    EXPECT_NEAR(flare.color.g, f, 1e-3);
    EXPECT_NEAR(scene.ambientLight.g, f, 1e-3);
    EXPECT_NEAR(emissive[0]->GetColor("_EmissionColor").r, 1 - f, 1e-3);
    env.gameObject().SetActive(false);
    light->gameObject().SetActive(false);
  }
}

// From noon at 60 frames a second with the default durations: the lights go on when the sun is
// about 9.2 degrees above the horizon, the night speed starts 0.2 (raw height) below it, the
// lights go off on the far side and the sun is back at noon after a full turn.
TEST_F(EnvironmentControllerTest, AFullDayFromNoonKeepsItsSchedule) {
  auto& env = Make(90);
  const float frame = 1.0f / 60;
  std::vector<float> lightsAt;
  env.onLightsStateChanged.AddListener([&](bool) { lightsAt.push_back(engine::Time::frameCount() * frame); });
  float nightAt = -1, noonAt = -1, best = 0;
  world.Step();  // Start puts the sun at noon
  engine::Vector3 last = light->transform().Forward();
  for (int i = 1; i < 100 * 60; ++i) {
    world.Step();
    const engine::Vector3 now = light->transform().Forward();
    if (nightAt < 0 && engine::Vector3::Angle(last, now) > 0.075f) nightAt = i * frame;
    if (i * frame > 80 && env.DayFactor() > best) {
      best = env.DayFactor();
      noonAt = i * frame;
    }
    last = now;
  }
  ASSERT_EQ(lightsAt.size(), 2u);  // on, off
  EXPECT_NEAR(lightsAt[0], 26.95f, 2 * frame);
  EXPECT_NEAR(nightAt, 33.87f, 2 * frame);
  EXPECT_NEAR(lightsAt[1], 66.93f, 2 * frame);
  EXPECT_NEAR(noonAt, 93.83f, 2 * frame);
}

// A duration that is not positive would turn the sun infinitely fast: one log line each and the
// default speed instead.
TEST_F(EnvironmentControllerTest, ANonPositiveDurationFallsBackToTheDefaultWithOneLogLine) {
  engine::LogCapture log;
  auto& env = Make(90, [](EnvironmentController& e) {
    e.dayDuration = 0;
    e.nightDuration = -5;
  });
  EXPECT_EQ(log.Count(engine::LogType::Warning, "is not positive"), 2);
  EXPECT_FLOAT_EQ(env.DayRotateSpeed(), -3);
  EXPECT_FLOAT_EQ(env.NightRotateSpeed(), -6);
  world.StepSeconds(1);
  EXPECT_TRUE(std::isfinite(env.SunAngle()));
  EXPECT_NEAR(env.SunAngle(), 87, 0.1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "is not positive"), 2);
}

// Without being asked, the shadow mode follows the sun only one frame in 20.
TEST_F(EnvironmentControllerTest, TheShadowModeFollowsOnlyOnLongUpdateFrames) {
  auto& env = Make(90);
  world.Step();
  env.RefreshEnvironment(true);
  ASSERT_EQ(light->shadows, engine::LightShadows::Soft);
  env.SetSunAngle(-30);
  int changedAt = -1;
  for (int i = 0; i < 25 && changedAt < 0; ++i) {
    world.Step();
    if (light->shadows == engine::LightShadows::None) changedAt = engine::Time::frameCount();
  }
  ASSERT_GT(changedAt, 0);
  EXPECT_EQ((changedAt - 1) % 20, 0);  // after a step the count already names the next frame
}

TEST(EnvironmentControllerFormatTime, WholeHoursAndMinutes) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{3725, "01:02"}, {59, "00:00"}, {0, "00:00"}, {36000 + 59 * 60 + 59, "10:59"}};
  for (const auto& c : cases) EXPECT_EQ(EnvironmentController::FormatTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
