/*
 * Tests the camera locator through its static methods: creation on first use, fallbacks,
 * replacement of a lost camera and survival of a scene load. Each test gets a fresh world from the
 * fixture and calls world.Step() where the holder's Update has to run. The order of calls matters,
 * because the first query that needs a camera also creates the holder.
 */
#include "core/static_camera.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/testing/test_support.h"

namespace {

class StaticCameraTest : public engine::testing::ResetFixture {
 protected:
  static engine::Camera& MakeCamera(const char* name, const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<engine::Camera>();
  }
  // Counts objects by name instead of asking Instance(), so a duplicate holder would show up.
  static int Holders() {
    int n = 0;
    for (auto& o : engine::World::Current().Objects())
      if (o->Name() == StaticCamera::HOLDER_NAME) ++n;
    return n;
  }
  engine::World world;
};

TEST_F(StaticCameraTest, TheFirstQuestionMakesTheHolderAndAnswersAtOnce) {
  engine::Camera& cam = MakeCamera("Cam", {3, 4, 5});
  EXPECT_FALSE(StaticCamera::Initialized());
  EXPECT_EQ(Holders(), 0);  // Initialized makes nothing
  // No frame has run yet, so a correct position proves that making the holder also looks for a
  // camera.
  EXPECT_EQ(StaticCamera::Position(), (engine::Vector3{3, 4, 5}));
  EXPECT_EQ(Holders(), 1);
  EXPECT_TRUE(StaticCamera::Initialized());
  EXPECT_EQ(StaticCamera::Camera(), &cam);
  EXPECT_EQ(StaticCamera::Object(), &cam.gameObject());
  EXPECT_EQ(StaticCamera::Transform(), &cam.transform());
  // The points differ only in z, 10 against 5, hence a distance of 5.
  EXPECT_FLOAT_EQ(StaticCamera::DistanceFromCamera({3, 4, 10}), 5);
  StaticCamera::UpdateCamera();
  EXPECT_EQ(Holders(), 1);
}

TEST_F(StaticCameraTest, WithoutACameraEveryAnswerIsTheFallback) {
  EXPECT_EQ(StaticCamera::Camera(), nullptr);
  EXPECT_EQ(StaticCamera::Object(), nullptr);
  EXPECT_EQ(StaticCamera::Transform(), nullptr);
  EXPECT_EQ(StaticCamera::Position(), engine::Vector3::zero);
  EXPECT_EQ(StaticCamera::Rotation(), engine::Quaternion::identity);
  EXPECT_EQ(StaticCamera::Direction(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(StaticCamera::DistanceFromCamera({3, 4, 0}), std::numeric_limits<float>::max());
  // The queries above have already made the holder, so false here means that no camera is tracked,
  // not that the locator is missing.
  EXPECT_FALSE(StaticCamera::Initialized());
}

TEST_F(StaticCameraTest, ALostCameraIsReplacedOnTheNextFrameNotBefore) {
  engine::Camera& first = MakeCamera("First", {0, 0, 0});
  engine::Camera& second = MakeCamera("Second", {10, 0, 0});
  // Leaves First as the single active candidate, so the first query has one possible answer.
  second.gameObject().SetActive(false);
  ASSERT_EQ(StaticCamera::Camera(), &first);

  first.gameObject().SetActive(false);
  second.gameObject().SetActive(true);
  // The query finds a living locator and does not search, so the inactive First is still returned.
  EXPECT_EQ(StaticCamera::Camera(), &first);  // until the holder's frame
  world.Step();
  EXPECT_EQ(StaticCamera::Camera(), &second);
  EXPECT_EQ(StaticCamera::Position(), (engine::Vector3{10, 0, 0}));

  // First is a valid candidate again, so a search set off by the disabled component could pick it
  // and fail the check below.
  first.gameObject().SetActive(true);
  second.SetEnabled(false);  // a disabled camera on an active object stays tracked
  world.Step();
  EXPECT_EQ(StaticCamera::Camera(), &second);
}

TEST_F(StaticCameraTest, OneHolderOutlivesASceneLoadAndFollowsTheNewCamera) {
  engine::testing::TempDir dir;
  auto scene = dir.Write("scenes/next.json", R"({"objects":[
    {"name":"NextCam","position":[0,7,0],"components":[{"type":"Camera"}]}]})");
  // The scene names its component by the string "Camera", so the render types are registered
  // before loading.
  engine::RegisterRenderTypes(engine::TypeRegistry::Global());
  MakeCamera("OldCam", {1, 0, 0});
  EXPECT_EQ(StaticCamera::Position(), (engine::Vector3{1, 0, 0}));
  StaticCamera* holder = StaticCamera::Instance();
  // Without this check two null pointers would compare equal after the load.
  ASSERT_NE(holder, nullptr);

  ASSERT_NE(engine::SceneManager::LoadSceneFile(scene), nullptr);
  // Runs the holder's Update, which drops the old camera and finds NextCam.
  world.Step();
  EXPECT_EQ(StaticCamera::Instance(), holder);
  EXPECT_EQ(Holders(), 1);
  EXPECT_EQ(StaticCamera::Position(), (engine::Vector3{0, 7, 0}));
}

}  // namespace
