#include "driving/airbrake.h"

#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "engine/object/transform.h"

namespace {

using Car = Vexa_CarControllerV3;
using engine::Quaternion;
using engine::Vector3;

class AirbrakeTest : public DrivingTest {
 protected:
  Airbrake& Flap(Car& car, Airbrake::Type type) {
    engine::GameObject* go = engine::GameObject::Create("Flap");
    go->SetActive(false);
    go->transform().SetParent(&car.transform(), false);
    go->transform().SetLocalRotation(Quaternion::Euler(5, 0, 0));
    auto& a = go->AddComponent<Airbrake>();
    a.type = type;
    a.brakeTarget = {60, 0, 0};
    a.turnTarget = {30, 0, 0};
    a.minimalSpeed = 40;
    a.moveSpeed = 1000;  // settles within a frame
    go->SetActive(true);
    return a;
  }
  // Inputs held by an AI-marked car; the flap chooses its pose every tenth frame.
  void Hold(Car& car, float kmh, float steer, float brake) {
    SetSpeed(car, kmh);
    car.steerInput = steer;
    car.brakeInput = brake;
    world.StepFrames(20);
  }
  static float Tilt(const Airbrake& a) { return Quaternion::Angle(a.transform().LocalRotation(), Quaternion::identity); }
};

TEST_F(AirbrakeTest, FlapsTurnBrakeOrRestByInputsAboveTheMinimumSpeed) {
  Car& car = MakeCar({{"AIController", true}});
  Airbrake& right = Flap(car, Airbrake::Type::Right);
  Airbrake& left = Flap(car, Airbrake::Type::Left);
  Hold(car, 80, 0.5f, 1);  // steering right while braking: turning wins on the right flap
  EXPECT_NEAR(Tilt(right), 30, 0.1f);
  EXPECT_NEAR(Tilt(left), 60, 0.1f);  // a left flap ignores steering to the right
  Hold(car, 80, -0.5f, 0);
  EXPECT_NEAR(Tilt(right), 5, 0.1f);
  EXPECT_NEAR(Tilt(left), 30, 0.1f);
  Hold(car, 30, -0.5f, 1);  // below the minimum speed: back to rest whatever the inputs
  EXPECT_NEAR(Tilt(right), 5, 0.1f);
  EXPECT_NEAR(Tilt(left), 5, 0.1f);
}

TEST_F(AirbrakeTest, FlapMovesAtItsSpeed) {
  Car& car = MakeCar({{"AIController", true}});
  Airbrake& a = Flap(car, Airbrake::Type::Right);
  a.moveSpeed = 30;  // degrees per second
  SetSpeed(car, 80);
  car.brakeInput = 1;
  world.StepFrames(10);  // the pose is chosen on one of these frames (every tenth)
  const float moving = Tilt(a);
  EXPECT_GT(moving, 5);
  world.StepFrames(25);  // half a second at 30 degrees a second
  EXPECT_NEAR(Tilt(a), moving + 15, 0.05f);
}

}  // namespace
