/*
 * Checks the hood mount in a running physics world, first on a car and then without its parts. The
 * first test follows one mount from its joint setup through the interpolation steps to a drive
 * with the first-person camera attached. The second confirms that missing components lead to a log
 * entry and no further work.
 */
#include "driving/vexa_hood_camera.h"

#include <gtest/gtest.h>

#include "driving/camera_test_support.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"

namespace {

using Car = Vexa_CarControllerV3;

TEST_F(CameraTest, TheHoodCameraHangsOnTheCarsBodyAndRidesWithIt) {
  Ground();
  Car& car = MakeCarWithHood({{"canControl", true}}, true, {0, 0.6f, 0});
  engine::GameObject& hood = car.GetComponentInChildren<Vexa_HoodCamera>()->gameObject();
  auto* body = hood.GetComponent<engine::Rigidbody>();
  auto* joint = hood.GetComponent<engine::ConfigurableJoint>();
  EXPECT_FALSE(body->useGravity);
  EXPECT_FALSE(joint->autoConfigureConnectedAnchor);
  EXPECT_EQ(joint->connectedBody.Get(), car.rigid.Get());
  EXPECT_FLOAT_EQ(joint->massScale, Vexa_HoodCamera::MASS_SCALE);
  // The expected anchor is worked out before any step, while the mount still stands where Awake
  // found it.
  const engine::Vector3 anchor = car.transform().InverseTransformPoint(hood.transform().Position());
  EXPECT_LT((joint->connectedAnchor - anchor).magnitude(), 1e-4f);

  // Interpolation is off for the step the joint first holds, then on again.
  world.Step();
  EXPECT_EQ(body->interpolation, engine::RigidbodyInterpolation::None);
  world.Step();
  EXPECT_EQ(body->interpolation, engine::RigidbodyInterpolation::Interpolate);

  // From here the mount is tested under load: three seconds of full throttle must leave it within
  // 0.1 of its anchor, with the first-person camera sitting on it.
  Vexa_Camera& camera = MakeRig();
  camera.SetPlayerCar(&car.gameObject());
  camera.ChangeCameraMode(CameraMode::FPS);
  Car::SetEngineRunning(car, true);
  car.gasInput = 1;
  world.StepSeconds(3);
  EXPECT_GT(car.speed, 10);
  const engine::Vector3 local = car.transform().InverseTransformPoint(hood.transform().Position());
  EXPECT_LT((local - anchor).magnitude(), 0.1f);  // sprung, not left behind
  EXPECT_LT((camera.cam->transform().Position() - hood.transform().Position()).magnitude(), 1e-3f);
}

// A mount without its body or joint cannot hang: one warning naming it, nothing else.
TEST_F(CameraTest, AHoodCameraWithoutItsJointWarnsOnce) {
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("BareHood");
  go->AddComponent<Vexa_HoodCamera>();
  // The extra frames give the routine from OnEnable time to run; it finds no body and ends without
  // logging.
  world.StepFrames(3);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "BareHood"), 1);
}

}  // namespace
