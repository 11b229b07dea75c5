#include "core/static_camera.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

class StaticCameraTest : public engine::testing::ResetFixture {
 protected:
  engine::World world;
};

TEST_F(StaticCameraTest, FindsTheActiveCameraAgainWhenTheRememberedOneGoes) {
  EXPECT_EQ(StaticCamera::Camera(), nullptr);
  EXPECT_EQ(StaticCamera::Position(), engine::Vector3::zero);
  EXPECT_EQ(StaticCamera::Direction(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(StaticCamera::DistanceFromCamera({3, 4, 0}), std::numeric_limits<float>::max());

  auto make = [](const char* name, const engine::Vector3& at) -> engine::Camera& {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<engine::Camera>();
  };
  engine::Camera& first = make("First", {0, 0, 0});
  engine::Camera& second = make("Second", {10, 0, 0});
  EXPECT_EQ(StaticCamera::Camera(), &first);
  EXPECT_FLOAT_EQ(StaticCamera::DistanceFromCamera({3, 4, 0}), 5);
  EXPECT_EQ(StaticCamera::Direction(), engine::Vector3::forward);
  first.gameObject().SetActive(false);
  EXPECT_EQ(StaticCamera::Camera(), &second);
  EXPECT_EQ(StaticCamera::Transform(), &second.transform());
  first.gameObject().SetActive(true);
  EXPECT_EQ(StaticCamera::Camera(), &second);  // kept while it stays active
  engine::DestroyImmediate(&second.gameObject());
  EXPECT_EQ(StaticCamera::Camera(), &first);
}

}  // namespace
