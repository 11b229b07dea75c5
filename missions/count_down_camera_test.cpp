#include "missions/count_down_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

class CountDownCameraTest : public engine::testing::ResetFixture {
 protected:
  static engine::World::Settings QuarterSecondFrames() {
    engine::World::Settings s;
    s.frameTime = 0.25f;
    return s;
  }
  engine::World world{QuarterSecondFrames()};
};

TEST_F(CountDownCameraTest, TheDefaultShotCirclesSixMetresOutThreeAboveAndRestartsEachCycle) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->transform().SetPosition({10, 0, -4});
  car->transform().SetRotation(engine::Quaternion::Euler(0, 77, 0));  // the orbit ignores the car's heading
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  auto& camera = cameraObject->AddComponent<CountDownCamera>();
  camera.SetTarget(&car->transform());
  const engine::Vector3 centre{10, 0.7f, -4};

  // The frame that passes the 2 s cycle still places the camera, then starts the next shot.
  const struct { int frames; float placedYaw, angleAfter; } cases[] = {
      {1, 182.5f, 182.5f}, {4, 190, 190}, {8, 200, 200}, {9, 202.5f, 180}, {10, 182.5f, 182.5f}};
  int stepped = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    for (; stepped < c.frames; ++stepped) world.Step();
    EXPECT_NEAR(camera.CurrentAngle(), c.angleAfter, 1e-3);
    const engine::Vector3 offset = cameraObject->transform().Position() - centre;
    const float rad = c.placedYaw * 3.14159265f / 180;
    const float across = 6 * std::cos(30 * 3.14159265f / 180);
    EXPECT_NEAR(offset.y, 3, 1e-3);
    EXPECT_NEAR(offset.x, -across * std::sin(rad), 1e-3);
    EXPECT_NEAR(offset.z, -across * std::cos(rad), 1e-3);
    const engine::Vector3 look = cameraObject->transform().Rotation() * engine::Vector3::forward;
    const engine::Vector3 toCar = (car->transform().Position() - cameraObject->transform().Position()).normalized();
    EXPECT_NEAR((look - toCar).magnitude(), 0, 1e-3);
  }
}

}  // namespace
