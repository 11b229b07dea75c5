#include <gtest/gtest.h>

#include <cmath>

#include "core/billboard.h"
#include "core/directional_lens_flare.h"
#include "core/distance_lens_flare.h"
#include "core/global_events.h"
#include "core/layer_cull_distances.h"
#include "core/layer_cullable_camera.h"
#include "core/occludable_object.h"
#include "core/quality_visible_animator.h"
#include "core/render_visibility.h"
#include "core/visibility_test_support.h"
#include "engine/animation/animator.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/render/lens_flare.h"
#include "engine/render/quality_settings.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using VisibilityCullingTest = VisibilityTest;

// The camera looks along +z; a light at (0, 0, d) turned to make the given dot product with it,
// created (as a scene creates it) with its renderer already set.
template <class Flare>
Flare& LensFlareAt(float d, float dot, engine::Renderer* attachTo = nullptr) {
  GameObject* go = GameObject::Create("Light");
  go->SetActive(false);
  go->transform().SetPosition({0, 0, d});
  go->transform().SetForward({std::sqrt(1 - dot * dot), 0, dot});
  go->AddComponent<engine::LensFlare>();
  Flare& flare = go->AddComponent<Flare>();
  flare.attachToRenderer = attachTo;
  go->SetActive(true);
  return flare;
}

TEST_F(VisibilityCullingTest, LensFlaresFadeWithDistanceAndDirectionalOnesWithAngle) {
  struct Case {
    bool directional;
    float distance, maxDistance, dot, expected;
  } cases[] = {
      {false, 50, 100, 0, 0.5f},     {false, 100, 100, 0, 0},    {false, 10, 0, 0, 0},
      {true, 50, 100, -0.75f, 0.25f}, {true, 50, 100, 0, 0},      {true, 50, 100, -0.5f, 0},
      {true, 50, 100, -1, 0.5f},     {true, 0, 100, -1, 1},       {true, 100, 100, -1, 0},
  };
  for (const Case& k : cases) {
    DistanceLensFlare& flare =
        k.directional ? LensFlareAt<DirectionalLensFlare>(k.distance, k.dot) : LensFlareAt<DistanceLensFlare>(k.distance, k.dot);
    EXPECT_FLOAT_EQ(flare.Flare()->brightness, 0);  // dark until its first refresh
    flare.maxDistance = k.maxDistance;
    world_.StepFrames(6);
    EXPECT_TRUE(flare.Flare()->Enabled());
    EXPECT_NEAR(flare.Flare()->brightness, k.expected, 1e-5f)
        << k.directional << " at " << k.distance << " dot " << k.dot;
    world_.DestroyImmediate(&flare.gameObject());
  }
}

TEST_F(VisibilityCullingTest, ALensFlareOnARendererSleepsWhileItIsUnseen) {
  auto& lamp = Box({0, 0, 10}, nullptr, "Lamp");
  auto& flare = LensFlareAt<DirectionalLensFlare>(10, -1, &lamp);
  world_.StepFrames(2);
  lamp.transform().SetPosition(BEHIND);
  world_.Step();
  EXPECT_FALSE(flare.Enabled());
  EXPECT_FALSE(flare.Flare()->Enabled());
  lamp.transform().SetPosition({0, 0, 10});
  world_.Step();
  EXPECT_TRUE(flare.Enabled());
  EXPECT_TRUE(flare.Flare()->Enabled());
}

TEST_F(VisibilityCullingTest, AnOccludableObjectIsActiveOnlyWhileItsRendererIsSeen) {
  auto& proxy = Box(BEHIND, nullptr, "Proxy");
  GameObject* prop = GameObject::Create("Prop");
  prop->AddComponent<OccludableObject>().renderer = &proxy;
  world_.Step();  // starts: unseen, so switched off
  EXPECT_FALSE(prop->ActiveSelf());
  proxy.transform().SetPosition({0, 0, 10});
  world_.Step();
  EXPECT_TRUE(prop->ActiveSelf());
  proxy.transform().SetPosition(BEHIND);
  world_.Step();
  EXPECT_FALSE(prop->ActiveSelf());

  engine::LogCapture log;
  GameObject* bare = GameObject::Create("Bare");
  bare->AddComponent<OccludableObject>();
  world_.Step();
  EXPECT_EQ(log.Count("no renderer"), 1);
  EXPECT_TRUE(bare->ActiveSelf());

  // A renderer on the switched object or below it, unseen: switched off it would never come back.
  auto& own = Box(BEHIND, nullptr, "Own");
  own.gameObject().AddComponent<OccludableObject>().renderer = &own;
  GameObject* parent = GameObject::Create("Parent");
  auto& child = Box(BEHIND, parent, "Child");
  parent->AddComponent<OccludableObject>().renderer = &child;
  world_.Step();
  EXPECT_EQ(log.Count("its renderer lies on the object it switches"), 2);
  EXPECT_TRUE(own.gameObject().ActiveSelf());
  EXPECT_TRUE(parent->ActiveSelf());
}

TEST_F(VisibilityCullingTest, AnAnimatorRunsWhileSeenAtOrAboveItsQuality) {
  auto& r = Box(BEHIND);
  GameObject* go = GameObject::Create("Fan");
  auto& animator = go->AddComponent<engine::Animator>();
  go->SetActive(false);
  auto& qa = go->AddComponent<QualityVisibleAnimator>();
  qa.renderVisibility = RenderVisibility::Of(&r);
  qa.minimalQuality = Quality::Middle;
  engine::QualitySettings::SetQualityLevel(2);
  go->SetActive(true);
  EXPECT_FALSE(animator.Enabled());  // unseen
  r.transform().SetPosition({0, 0, 10});
  world_.Step();
  EXPECT_TRUE(animator.Enabled());
  // Below its quality it stops although seen, and starts again at it.
  for (auto [level, running] : {std::pair{0, false}, {1, true}, {2, true}}) {
    engine::QualitySettings::SetQualityLevel(level);
    GlobalEvents::OnQualitylevelChanged(level);
    EXPECT_EQ(animator.Enabled(), running) << level;
  }
  r.transform().SetPosition(BEHIND);
  world_.Step();
  EXPECT_FALSE(animator.Enabled());
  // Disabled it no longer follows either.
  qa.SetEnabled(false);
  r.transform().SetPosition({0, 0, 10});
  world_.Step();
  EXPECT_FALSE(animator.Enabled());
}

TEST_F(VisibilityCullingTest, LayerCullDistancesFollowTheListAndTheDetailBias) {
  camera_->layerCullDistances[7] = 42;
  auto& layers = GameObject::Create("Culling")->AddComponent<LayerCullDistances>();
  LayerDistance far, near, both;
  far.mask = 1 << 9;
  near.mask = 1 << 9;
  near.distance = 300;
  both.mask = (1 << 10) | (1 << 11);
  both.distance = 50;
  layers.layerDistances = {far, near, both};
  engine::QualitySettings::SetLodBias(2);
  auto& cullable = camera_->gameObject().AddComponent<LayerCullableCamera>();
  world_.Step();
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[9], 600);  // the later entry wins
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[10], 100);
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[11], 100);
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[7], 42);  // no entry: kept
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[0], 0);
  // A quality change takes the new bias; the engine culls with it.
  engine::QualitySettings::SetLodBias(0.1f);
  GlobalEvents::OnQualitylevelChanged(0);
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[9], 30);
  auto& r = Box({0, 0, 40});
  r.gameObject().SetLayer(9);
  world_.Step();
  EXPECT_FALSE(r.IsVisible());
  // Disabled, the camera no longer follows quality changes.
  cullable.SetEnabled(false);
  engine::QualitySettings::SetLodBias(1);
  GlobalEvents::OnQualitylevelChanged(0);
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[9], 30);
}

TEST_F(VisibilityCullingTest, ABillboardTurnsToTheCameraAboutItsChosenAxes) {
  GameObject* go = GameObject::Create("Sign");
  go->transform().SetPosition({10, -5, 10});
  auto& all = go->AddComponent<Billboard>();
  world_.Step();
  const Vector3 toCamera = (Vector3{} - Vector3{10, -5, 10}).normalized();
  EXPECT_NEAR(Vector3::Dot(go->transform().Forward(), toCamera), 1, 1e-4f);

  // Only y: upright, facing the camera across the ground.
  all.x = all.z = false;
  world_.Step();
  EXPECT_FLOAT_EQ(all.rotation.x, 0);
  EXPECT_FLOAT_EQ(all.rotation.z, 0);
  EXPECT_NEAR(all.rotation.y, 225, 1e-3f);
  EXPECT_NEAR(go->transform().Up().y, 1, 1e-5f);

  // At the camera there is nothing to face: the rotation stays.
  go->transform().SetPosition({});
  world_.Step();
  EXPECT_NEAR(all.rotation.y, 225, 1e-3f);
  EXPECT_NEAR(go->transform().EulerAngles().y, 225, 1e-3f);
  EXPECT_FALSE(std::isnan(go->transform().Rotation().w));

  // Bound to an unseen renderer it does not turn.
  auto& r = Box(BEHIND);
  all.attachToRenderer = &r;
  go->transform().SetPosition({-10, 0, 10});
  world_.Step();
  EXPECT_NEAR(all.rotation.y, 225, 1e-3f);
}

// Scene references left unset: one line each, and nothing done (a flare without its lens flare
// still follows its renderer; the others do nothing at all). An animator-less object is quiet.
TEST_F(VisibilityCullingTest, MissingReferencesAreOneLineEachAndNothingDone) {
  engine::LogCapture log;
  auto& lamp = Box({0, 0, 10});
  auto& bare = lamp.gameObject().AddComponent<DistanceLensFlare>();
  GameObject* fan = GameObject::Create("Fan");
  auto& qa = fan->AddComponent<QualityVisibleAnimator>();
  GameObject* noCamera = GameObject::Create("NoCamera");
  noCamera->AddComponent<LayerCullableCamera>().UpdateCamera();
  GameObject::Create("Culling")->AddComponent<LayerCullDistances>();
  world_.StepFrames(6);
  GlobalEvents::OnQualitylevelChanged(1);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
  for (const char* line : {"DistanceLensFlare Box: no lens flare", "QualityVisibleAnimator Fan: no render visibility",
                           "LayerCullableCamera NoCamera: no camera"})
    EXPECT_EQ(log.Count(line), 1) << line;
  EXPECT_TRUE(bare.Enabled());
  EXPECT_TRUE(qa.Enabled());
}

}  // namespace
