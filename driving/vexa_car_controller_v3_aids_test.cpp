// Driving aids, upside-down reset, collisions, car sounds and the wheels' grip aids, on real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "driving/driving_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/object/transform.h"
#include "engine/physics/collision.h"

namespace {

using Car = Vexa_CarControllerV3;
using engine::Quaternion;
using engine::Vector3;

/// Steps frame by frame until the car's roll is cleared; the seconds it took, or -1.
float SecondsUntilReset(engine::World& world, Car& car, float limit) {
  for (float t = 0; t < limit; t += 0.02f) {
    world.Step();
    const float roll = car.transform().EulerAngles().z;
    if (roll < 1 || roll > 359) return t + 0.02f;
  }
  return -1;
}

struct RollCase {
  float roll;
  bool reset;
};

TEST_F(DrivingTest, ACarOnItsSideOrRoofIsResetAfterThreeSecondsOthersNever) {
  // Just inside the bounds: a roll of exactly 60 may read back a hair above it.
  const RollCase cases[] = {{59.5f, false}, {61, true}, {90, true}, {180, true}, {299, true}, {300.5f, false}};
  float x = 0;
  for (const RollCase& c : cases) {
    Car& car = MakeCar({}, false, {x += 20, 5, 0});
    car.transform().SetRotation(Quaternion::Euler(0, 30, c.roll));
    const Vector3 start = car.transform().Position();
    const float took = SecondsUntilReset(world, car, 3.5f);
    if (!c.reset) {
      EXPECT_EQ(took, -1) << c.roll;
      continue;
    }
    EXPECT_GT(took, 3.0f) << c.roll;
    EXPECT_LT(took, 3.1f) << c.roll;
    EXPECT_NEAR(car.transform().EulerAngles().y, 30, 0.1f) << c.roll;
    EXPECT_NEAR(car.transform().EulerAngles().x, 0, 0.1f) << c.roll;
    EXPECT_LE(car.transform().Position().y, start.y + 3.01f) << c.roll;  // nothing above: lifted by 3
    EXPECT_GT(car.transform().Position().y, start.y + 2.9f) << c.roll;
    EXPECT_EQ(car.resetTime, 0) << c.roll;
  }
}

TEST_F(DrivingTest, ResetUnderACeilingLiftsOnlyToTwoUnitsBelowIt) {
  engine::GameObject* ceiling = engine::GameObject::Create("Ceiling");
  ceiling->transform().SetPosition({0, 8.5f, 0});
  ceiling->AddComponent<engine::BoxCollider>().size = {10, 1, 10};  // bottom at y = 8
  Car& car = MakeCar({}, false, {0, 5, 0});
  car.transform().SetRotation(Quaternion::Euler(0, 0, 90));
  car.ResetCar(false);
  EXPECT_NEAR(car.transform().Position().y, 6, 1e-3f);  // hit at 3, lift 3 - 2
  EXPECT_NEAR(car.transform().EulerAngles().z, 0, 1e-3f);
  EXPECT_TRUE(car.rigid->Velocity() == Vector3::zero);
}

TEST_F(DrivingTest, EveryCollisionIsRaisedWithItsCar) {
  Ground();
  Car& car = MakeCar({}, true, {0, 2, 0});
  car.transform().SetRotation(Quaternion::Euler(0, 0, 180));  // on its roof, so the body itself lands
  std::vector<Car*> hits;
  int token = Car::onCollision.Subscribe([&](Car* c, const engine::Collision&) { hits.push_back(c); });
  world.StepSeconds(1.5f);
  Car::onCollision.Unsubscribe(token);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front(), &car);
}

TEST_F(DrivingTest, SteeringHelperWaitsForAllWheelsOnTheGround) {
  Car& car = MakeCar({{"AIController", true}});
  car.rigid->SetAngularVelocity({0, 1, 0});
  SetSpeed(car, 50);
  world.Step();  // first step only makes the helper objects
  ASSERT_TRUE(car.steeringDirection && car.velocityDirection);
  EXPECT_EQ(car.transform().Find("Steering Direction")->LocalPosition(), Vector3(1, 2, 0));
  world.StepFrames(5);
  EXPECT_EQ(car.velocityAngle, 0);  // in the air the helper never ran
}

TEST_F(DrivingTest, BrakeSoundFollowsTheFrontBrakesOnlyGoingForwardAndWindFollowsSpeed) {
  Ground();
  Car& car = MakeCar({{"AIController", true}, {"ABS", false}}, true, {0, 0.6f, 0});
  world.StepSeconds(0.5f);
  SetSpeed(car, 150);
  world.StepSeconds(1);  // coasting: the wheels roll with the road
  EXPECT_NEAR(car.windSound->volume, 0.1f * car.speed / 300, 1e-4f);
  EXPECT_GE(car.windSound->pitch, 0.9f);
  EXPECT_LE(car.windSound->pitch, 1.0f);
  car.brakeInput = 0.2f;  // gently: a locked wheel is silent
  world.StepFrames(2);
  EXPECT_GT(car.brakeSound->volume, 0);
  car.direction = -1;
  car.gasInput = 1;  // reversing: the gas pedal brakes
  world.Step();
  EXPECT_EQ(car.brakeSound->volume, 0);
}

TEST_F(DrivingTest, ABSReleasesALockedWheelUnlessTheHandbrakeIsPulled) {
  Ground();
  Car& free = MakeCar({{"AIController", true}}, true, {0, 0.6f, 0});
  Car& pulled = MakeCar({{"AIController", true}}, true, {10, 0.6f, 0});
  world.StepSeconds(0.5f);
  for (Car* c : {&free, &pulled}) {
    SetSpeed(*c, 90);
    c->brakeInput = 1;
    c->handbrakeInput = c == &pulled ? 0.5f : 0;
  }
  bool released = false;
  bool pulledReleased = false;
  for (int i = 0; i < 100; ++i) {
    world.Step();
    released |= free.ABSAct && free.FrontLeftWheelCollider->BrakeTorque() == 0;
    pulledReleased |= pulled.FrontLeftWheelCollider->BrakeTorque() != 2000;
  }
  EXPECT_TRUE(released);
  EXPECT_FALSE(pulledReleased);
}

TEST_F(DrivingTest, CounterSteeringActsAboveFirstGearOnly) {
  Ground();
  Car& car = MakeCar({{"AIController", true}}, true, {0, 0.6f, 0});
  world.StepSeconds(0.5f);
  car.rigid->SetVelocity(car.transform().Right() * 6 + car.transform().Forward() * 10);  // sliding sideways
  world.StepFrames(2);  // the wheels read the slip of the step before
  const float slip = car.FrontLeftWheelCollider->SidewaysSlip();
  ASSERT_GT(std::fabs(slip), 0.05f);
  EXPECT_EQ(car.FrontLeftWheelCollider->SteerAngle(), 0);  // first gear: no counter-steer
  car.currentGear = 2;
  world.Step();
  EXPECT_NE(car.FrontLeftWheelCollider->SteerAngle(), 0);
  EXPECT_LE(std::fabs(car.FrontLeftWheelCollider->SteerAngle()), car.steerAngle);
}

TEST_F(DrivingTest, AutomaticBoxNeverLeavesTheLastGearUpNorShiftsDownReversing) {
  Car& car = MakeCar({{"AIController", true}, {"canControl", true}});
  Car::SetEngineRunning(car, true);
  car.currentGear = 5;
  SetSpeed(car, 250);
  world.StepSeconds(1);
  EXPECT_EQ(car.currentGear, 5);
  car.direction = -1;
  SetSpeed(car, 0);
  world.StepSeconds(1);
  EXPECT_EQ(car.currentGear, 5);
  car.direction = 1;
  world.StepSeconds(3);
  EXPECT_EQ(car.currentGear, 0);  // one gear at a time, each after the shift delay
}

}  // namespace
