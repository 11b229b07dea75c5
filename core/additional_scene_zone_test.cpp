#include "core/additional_scene_zone.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/build.h"
#include "core/register_core.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/physics/physics_test_scene.h"
#include "engine/runtime/application.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// A build of a base scene and the extra scene, on a temporary data folder.
class AdditionalSceneZoneTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    data.Write("scenes/scenes.json", R"({"scenes":["base","extra"]})");
    data.Write("scenes/base.json", R"({"objects":[]})");
    data.Write("scenes/extra.json", R"({"objects":[{"name":"ExtraRoot"}]})");
    engine::Application::SetDataPath(data.Path());
    SceneManager::ReloadBuildScenes();
  }
  void TearDown() override {
    engine::Application::SetDataPath(engine::testing::DataPath());
    SceneManager::ReloadBuildScenes();
    ResetFixture::TearDown();
  }

  // A zone 2 m deep across the road at z.
  static AdditionalSceneZone& Zone(float z, AdditionalSceneZone::ZoneType type) {
    GameObject* go = GameObject::Create("Zone");
    go->transform().SetPosition({0, 1, z});
    go->AddComponent<engine::BoxCollider>().size = {6, 2, 2};
    auto& zone = go->AddComponent<AdditionalSceneZone>();
    zone.mask = 1 << 0;
    zone.type = type;
    zone.sceneIndex = 1;
    return zone;
  }

  engine::testing::TempDir data;
};

// A car (its body, a roof and a tow bar on children and four wheels: many colliders, one body)
// drives through two load zones and then two unload zones. The first unload zone starts where
// the second load zone ends, so the tow bar is still entering that load zone after the unload:
// counted per collider it would load the scene again.
TEST_F(AdditionalSceneZoneTest, TheExtraSceneLoadsOnceAndUnloadsOnceHoweverManyCollidersPass) {
  engine::World world;
  SceneManager::LoadScene(0);
  world.Step();
  int loads = 0, unloads = 0;
  const int loaded = SceneManager::sceneLoaded().Subscribe([&](engine::SceneData& s, engine::LoadSceneMode mode) {
    if (s.name == "extra" && mode == engine::LoadSceneMode::Additive) ++loads;
  });
  const int unloaded = SceneManager::sceneUnloaded().Subscribe([&](engine::SceneData& s) {
    if (s.name == "extra") ++unloads;
  });
  engine::testing::Ground();
  Zone(5, AdditionalSceneZone::ZoneType::LOAD);
  Zone(10, AdditionalSceneZone::ZoneType::LOAD);  // already loaded: nothing
  Zone(12.5f, AdditionalSceneZone::ZoneType::UNLOAD);
  Zone(25, AdditionalSceneZone::ZoneType::UNLOAD);  // not loaded: nothing
  Zone(30, AdditionalSceneZone::ZoneType::LOAD).mask = 1 << 9;  // another layer: never

  engine::testing::Car car = engine::testing::MakeCar({0, 0.4f, 0});
  for (auto [name, z, length] : {std::tuple{"Roof", -0.5f, 2.0f}, {"TowBar", -2.5f, 0.5f}}) {
    GameObject* part = GameObject::Create(name);
    part->transform().SetParent(&car.body->transform(), false);
    part->transform().SetLocalPosition({0, 0.5f, z});
    part->AddComponent<engine::BoxCollider>().size = {1.6f, 0.4f, length};
  }
  world.StepSeconds(0.5f);

  engine::LogCapture log;
  for (int i = 0; i < 60 && car.body->transform().Position().z < 33.0f; ++i) {
    car.body->SetVelocity({0, 0, 8});
    world.StepSeconds(0.1f);
    if (car.body->transform().Position().z < 9.0f) {
      EXPECT_EQ(unloads, 0);
    }
  }
  ASSERT_GT(car.body->transform().Position().z, 33.0f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(SceneManager::IsSceneLoaded(1));
  EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0);
  SceneManager::sceneLoaded().Unsubscribe(loaded);
  SceneManager::sceneUnloaded().Unsubscribe(unloaded);
}

TEST_F(AdditionalSceneZoneTest, BuildCapsTheFrameRateOrLeavesItToThePlatform) {
  engine::World world;
  for (auto [cap, rate] : {std::pair{60, 60}, {30, 30}, {0, -1}, {-5, -1}}) {
    engine::Application::SetTargetFrameRate(99);
    GameObject* go = GameObject::Create("Build");
    go->SetActive(false);
    go->AddComponent<Build>().maxFrameRate = cap;
    go->SetActive(true);
    EXPECT_EQ(engine::Application::targetFrameRate(), rate) << cap;
  }
  EXPECT_EQ(Build().maxFrameRate, 60);
}

}  // namespace
