#include "city/trigger_material_fader.h"

#include <gtest/gtest.h>

#include <memory>

#include "city/trigger_material_animation.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::GameObject;

class TriggerMarkerTest : public engine::testing::ResetFixture {
 protected:
  static engine::World::Settings ThirtyFps() {
    engine::World::Settings s;
    s.frameTime = 1.0f / 30;
    return s;
  }
  engine::MeshRenderer& Marker(GameObject* go) {
    auto& renderer = go->AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(shared.get());
    return renderer;
  }
  TriggerMaterialFader& Fader() {
    GameObject* go = GameObject::Create("Marker");
    go->SetActive(false);
    auto& fader = go->AddComponent<TriggerMaterialFader>();
    fader.meshRenderer = &Marker(go);
    go->SetActive(true);
    return fader;
  }
  float Alpha(const TriggerMaterialFader& fader) const { return fader.MaterialCopy()->color().a; }
  engine::World world{ThirtyFps()};
  std::unique_ptr<engine::Material> shared = [] {
    auto m = std::make_unique<engine::Material>();
    m->SetColor(engine::Color{0.2f, 0.4f, 0.6f, 1});
    return m;
  }();
};

// At speed 5 and 30 frames a second each step keeps 5/6 of the alpha: 26 steps (the first as the
// fade starts) bring it to 0.01 or less, and there it stops, never 0. The shared material stays.
TEST_F(TriggerMarkerTest, AFadeOutAtSpeedFiveTakesTwentySixStepsAndNeverReachesZero) {
  auto& fader = Fader();
  world.Step();
  fader.Fade(true, 5);
  for (int i = 0; i < 24; ++i) world.Step();
  EXPECT_GT(Alpha(fader), 0.01f);
  world.Step();
  EXPECT_LE(Alpha(fader), 0.01f);
  const float stopped = Alpha(fader);
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_EQ(Alpha(fader), stopped);
  EXPECT_GT(stopped, 0);
  EXPECT_EQ(shared->color().a, 1);
  EXPECT_FLOAT_EQ(fader.MaterialCopy()->color().b, 0.6f);
}

// A fade in started during a fade out stops it; disabling a faded marker restores full alpha.
TEST_F(TriggerMarkerTest, AFadeInStopsTheFadeOutAndDisablingRestoresFullAlpha) {
  auto& fader = Fader();
  world.Step();
  fader.Fade(true, 5);
  for (int i = 0; i < 5; ++i) world.Step();
  const float low = Alpha(fader);
  fader.Fade(false, 5);
  float previous = Alpha(fader);
  EXPECT_GT(previous, low);
  for (int i = 0; i < 60; ++i) {
    world.Step();
    EXPECT_GE(Alpha(fader), previous);
    previous = Alpha(fader);
  }
  EXPECT_GE(previous, 0.99f);
  EXPECT_LT(previous, 1);
  fader.Fade(true, 5);
  for (int i = 0; i < 10; ++i) world.Step();
  fader.SetEnabled(false);
  EXPECT_EQ(Alpha(fader), 1);
  EXPECT_FLOAT_EQ(fader.MaterialCopy()->color().r, 0.2f);
}

// The animated marker puts its two colours into its own material copy and switches its renderer.
TEST_F(TriggerMarkerTest, TheAnimatedMarkerSetsItsColoursAndShowsOrHides) {
  GameObject* go = GameObject::Create("RaceMarker");
  go->SetActive(false);
  auto& renderer = Marker(go);
  auto& animation = go->AddComponent<TriggerMaterialAnimation>();
  animation.to = engine::Color::red;
  animation.SetEnabled(false);
  go->SetActive(true);
  ASSERT_NE(animation.MaterialCopy(), nullptr);
  EXPECT_NE(animation.MaterialCopy(), shared.get());
  EXPECT_EQ(animation.MaterialCopy()->GetColor("_From"), engine::Color::black);
  EXPECT_EQ(animation.MaterialCopy()->GetColor("_To"), engine::Color::red);
  EXPECT_TRUE(animation.Enabled());
  animation.SetVisible(false);
  EXPECT_FALSE(renderer.Enabled());
  animation.SetVisible(true);
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_EQ(GameObject::Create("Default")->AddComponent<TriggerMaterialAnimation>().to, engine::Color::yellow);
}

}  // namespace
