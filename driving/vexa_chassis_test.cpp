/*
 * Checks the chassis on a simulated car, first with the joint and then with dontUseChassisJoint
 * set. Each test builds a car, steps the world so that Start runs, and inspects the "Body" child;
 * the first then drives through a turn to see that the joint holds.
 */
#include "driving/vexa_chassis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving/driving_test_support.h"
#include "engine/object/transform.h"
#include "engine/physics/configurable_joint.h"

namespace {

using Car = Vexa_CarControllerV3;

TEST_F(DrivingTest, ChassisLeansOnAJointAndLeavesTheCollidersWithTheCar) {
  Ground();
  Car& car = MakeCar({{"chassis", "Body"}, {"chassisHorizontalLean", 6}, {"canControl", true}}, true, {0, 0.6f, 0});
  engine::Transform* body = car.transform().Find("Body");
  ASSERT_NE(body, nullptr);
  Vexa_Chassis* chassis = body->gameObject().GetComponent<Vexa_Chassis>();
  ASSERT_NE(chassis, nullptr);
  // The shell must hang under the body before the first step, because MakeJoint gathers the
  // colliders only once.
  engine::GameObject* shell = engine::GameObject::Create("Shell");
  shell->transform().SetParent(body, false);
  shell->AddComponent<engine::BoxCollider>().size = {1.8f, 0.4f, 3.8f};
  world.Step();
  EXPECT_EQ(chassis->rigid, car.rigid);
  // 6 differs from the default of 4, so a match shows the value came from the controller.
  EXPECT_FLOAT_EQ(chassis->chassisHorizontalLean, 6);
  auto* joint = body->gameObject().GetComponent<engine::ConfigurableJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody.Get(), car.rigid);
  EXPECT_EQ(shell->transform().Parent()->gameObject().Name(), "Colliders");
  EXPECT_EQ(shell->transform().Parent()->Parent(), &car.transform());
  world.StepFrames(3);
  EXPECT_EQ(car.rigid->interpolation, engine::RigidbodyInterpolation::Interpolate);

  Car::SetEngineRunning(car, true);
  car.gasInput = 1;
  car.steerInput = 0.3f;  // a turn, so the body rolls
  world.StepSeconds(4);
  // Measured in the car's own space, so the distance driven does not count.
  const engine::Vector3 local = car.transform().InverseTransformPoint(body->Position());
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
  EXPECT_LT((local - engine::Vector3(0, 0.5f, 0)).magnitude(), 0.2f);  // joined, not falling off
  // Without real speed the check above would pass on a parked car.
  EXPECT_GT(car.speed, 10);
}

TEST_F(DrivingTest, WithoutTheChassisJointTheBodyStaysPartOfTheCar) {
  // Set before the step, since Start reads it there.
  Vexa_Settings::Instance().dontUseChassisJoint = true;
  Car& car = MakeCar({{"chassis", "Body"}});
  world.Step();
  engine::Transform* body = car.transform().Find("Body");
  EXPECT_EQ(body->gameObject().GetComponent<engine::ConfigurableJoint>(), nullptr);
  EXPECT_EQ(body->gameObject().GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(body->gameObject().GetComponent<Vexa_Chassis>()->rigid, car.rigid);
}

}  // namespace
