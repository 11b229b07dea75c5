#include "ui/debug_screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "ui/environment_controller.h"

namespace {

using engine::GameObject;

// A car of two body renderers with materials of their own; the hooks reach it as the modules
// above ui/ do.
class DebugScreenTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    car = GameObject::Create("Car");
    for (int i = 0; i < 2; ++i) {
      own.push_back(std::make_unique<engine::Material>());
      GameObject* part = GameObject::Create(i == 0 ? "Body" : "Doors");
      part->transform().SetParent(&car->transform(), false);
      auto& r = part->AddComponent<engine::MeshRenderer>();
      r.SetSharedMaterials({glass.get(), own.back().get()});
      bodies.push_back(&r);
    }
    bodies[1]->gameObject().SetActive(false);  // inactive parts count too
    auto& hooks = DebugScreen::Hooks();
    hooks.currentCar = [this] { return car; };
    hooks.bodySlots = [this](GameObject&) {
      return std::vector<DebugScreen::BodySlot>{{bodies[0], 1}, {bodies[1], 1}};
    };
    hooks.missionsIdle = [this] { return idle; };
    hooks.resetMissions = [this] { ++resets; };
  }
  void TearDown() override {
    DebugScreen::Hooks() = {};
    engine::Application::SetDevelopmentBuild(false);
    ResetFixture::TearDown();
  }
  DebugScreen& Screen() {
    GameObject* go = GameObject::Create("Debug");
    go->SetActive(false);
    auto& screen = go->AddComponent<DebugScreen>();
    screen.simpleCarMaterial = &simple;
    screen.mediumCarMaterial = &medium;
    screen.ui.Reset(GameObject::Create("DebugRoot"));
    screen.renderOptions.Reset(GameObject::Create("RenderOptions"));
    go->SetActive(true);
    return screen;
  }
  engine::Material* Shown(int i) const { return bodies[i]->SharedMaterials()[1]; }
  engine::World world;
  GameObject* car = nullptr;
  std::unique_ptr<engine::Material> glass = std::make_unique<engine::Material>();
  std::vector<std::unique_ptr<engine::Material>> own;
  std::vector<engine::MeshRenderer*> bodies;
  engine::Material simple, medium;
  bool idle = true;
  int resets = 0;
};

// HEAVY gives back what each slot showed when a MEDIUM or HEAVY material first went on: the car's
// own after MEDIUM, the simple one when SIMPLE came first. Every renderer keeps its own.
TEST_F(DebugScreenTest, TheHeavyMaterialIsEachSlotsOwnAsFirstRemembered) {
  const struct {
    std::vector<DebugScreen::CarMaterial> steps;
    bool restoresOwn;
  } cases[] = {
      {{DebugScreen::CarMaterial::MEDIUM, DebugScreen::CarMaterial::HEAVY}, true},
      {{DebugScreen::CarMaterial::SIMPLE, DebugScreen::CarMaterial::HEAVY}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.restoresOwn);
    for (int i = 0; i < 2; ++i) bodies[i]->SetSharedMaterials({glass.get(), own[i].get()});
    DebugScreen& screen = Screen();
    for (auto step : c.steps) screen.SetCarMaterialType(step);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Shown(i), c.restoresOwn ? own[i].get() : &simple);
      EXPECT_EQ(bodies[i]->SharedMaterials()[0], glass.get());  // other slots untouched
    }
  }
  // The toggles act only when switched on.
  DebugScreen& screen = Screen();
  screen.SetMediumMaterial(false);
  EXPECT_NE(Shown(0), &medium);
  screen.SetMediumMaterial(true);
  EXPECT_EQ(Shown(0), &medium);
}

// A release build hides the screen and keeps release-only objects; a development build shows
// the screen (sub-panels hidden) and switches release-only objects off.
TEST_F(DebugScreenTest, TheBuildDecidesWhatShows) {
  for (const bool dev : {false, true}) {
    SCOPED_TRACE(dev);
    engine::Application::SetDevelopmentBuild(dev);
    DebugScreen& screen = Screen();
    EXPECT_EQ(screen.ui->ActiveSelf(), dev);
    EXPECT_FALSE(screen.renderOptions->ActiveSelf());
    GameObject* releaseOnly = GameObject::Create("ReleaseOnly");
    releaseOnly->AddComponent<DebugBehaviour>();
    EXPECT_EQ(releaseOnly->ActiveSelf(), !dev);
  }
}

// Missions reset only while none runs; the car switches reach the current car; the time of day
// is set and shown at once, and the cycle frozen, through the environment.
TEST_F(DebugScreenTest, SwitchesReachTheCarTheMissionsAndTheTimeOfDay) {
  DebugScreen& screen = Screen();
  idle = false;
  screen.ResetMissions();
  EXPECT_EQ(resets, 0);
  idle = true;
  screen.ResetMissions();
  EXPECT_EQ(resets, 1);

  screen.SetCarMeshesEnabled(false);
  EXPECT_FALSE(bodies[0]->Enabled());
  EXPECT_FALSE(bodies[1]->Enabled());
  screen.SetCarEnabled(false);
  EXPECT_FALSE(car->ActiveSelf());
  DebugScreen::Hooks().currentCar = [] { return nullptr; };  // no current car: nothing
  screen.SetCarEnabled(true);
  EXPECT_FALSE(car->ActiveSelf());

  screen.SetDayTime(-90);  // no environment: nothing
  GameObject* sun = GameObject::Create("Sun");
  auto& light = sun->AddComponent<engine::Light>();
  GameObject* envObject = GameObject::Create("Environment");
  envObject->SetActive(false);
  auto& env = envObject->AddComponent<EnvironmentController>();
  env.sun.Reset(&light);
  envObject->SetActive(true);
  screen.SetDaytimeEnabled(false);
  EXPECT_FALSE(env.Enabled());
  screen.SetDayTime(-90);
  EXPECT_TRUE(env.IsLightsEnabled());
  EXPECT_NEAR(env.DayFactor(), -2.0f / 3, 1e-3);
}

}  // namespace
