#include "ownership/car_service_camera.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/widgets/pointer_event_data.h"
#include "ownership/ownership_test_support.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class CarServiceCameraTest : public OwnershipTest {
 protected:
  void SetUp() override {
    OwnershipTest::SetUp();
    world.settings().frameTime = 1.0f / 60;
  }
  // The station's camera at a fixed pose, orbiting off, and the point on the car it would orbit.
  CarServiceCamera& MakeCamera() {
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({0, 1, 0});
    GameObject* go = GameObject::Create("ServiceCamera");
    go->transform().SetPositionAndRotation({2, 2, -3}, Quaternion::Euler(20, -30, 0));
    auto& camera = go->AddComponent<CarServiceCamera>();
    camera.target = &target->transform();
    camera.rotate = false;
    return camera;
  }
};

TEST_F(CarServiceCameraTest, AnglesAreClampedAndTakenTheShorterWay) {
  struct Case {
    float angle, expected;
  };
  for (const Case& c : {Case{95, 80}, Case{370, 10}, Case{-400, 10}, Case{45, 45}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_FLOAT_EQ(CarServiceCamera::ClampAngle(c.angle, 10, 80), c.expected);
  }
  CarServiceCamera& camera = MakeCamera();
  EXPECT_FLOAT_EQ(camera.GetTargetAngle(350, 10), 10);
  EXPECT_FLOAT_EQ(camera.GetTargetAngle(10, 350), 350);
  EXPECT_FLOAT_EQ(camera.GetTargetAngle(200, -30), 330);  // 230 apart: brought into [0, 360)
  EXPECT_FLOAT_EQ(camera.GetTargetAngle(-400, -100), 260);

  // The wanted pitch stays within the limits however far the player drags; the yaw has none.
  world.StepFrames(1);
  camera.rotate = true;
  world.StepFrames(1);
  engine::PointerEventData drag;
  drag.delta = {20000, -20000};
  camera.OnDrag(drag);
  EXPECT_FLOAT_EQ(camera.targetY, 80);
  EXPECT_GT(camera.targetX, 360);
  camera.targetY = 95;  // set past the limit: the next frame brings it back
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(camera.targetY, 80);
}

TEST_F(CarServiceCameraTest, TheOrbitStartsFromTheFixedPoseAndSettlesAtItsDistance) {
  CarServiceCamera& camera = MakeCamera();
  engine::Transform& pose = camera.transform();
  world.StepFrames(2);  // orbiting off: the angles follow the camera
  const Quaternion fixed = pose.Rotation();
  EXPECT_NEAR(camera.x, 330, 1e-3f);
  EXPECT_NEAR(camera.y, 20, 1e-3f);

  camera.rotate = true;
  world.StepFrames(1);
  EXPECT_LT(Quaternion::Angle(pose.Rotation(), fixed), 0.01f);  // no jump in the view
  camera.SetAngle(30, 90);
  world.StepSeconds(3);
  EXPECT_NEAR(Vector3::Distance(pose.Position(), camera.target->Position()), 1.5f, 1e-3f);
  EXPECT_NEAR(camera.x, 450, 0.05f);  // 330 -> 90 the shorter way, on past a whole turn
  EXPECT_NEAR(camera.y, 30, 0.05f);
  // It looks at the target from there.
  const Vector3 toTarget = (camera.target->Position() - pose.Position()).normalized();
  EXPECT_NEAR(Vector3::Dot(pose.Forward(), toTarget), 1, 1e-4f);
}

}  // namespace
