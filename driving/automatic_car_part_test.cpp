/*
 * Drives self-operating parts on a car whose speed and brake input the tests set by hand. The
 * parts built by Flap open above 60 km/h and close below 40, and their state is read after a frame
 * on which the conditions were checked.
 */
#include "driving/automatic_car_part.h"

#include <gtest/gtest.h>

#include "driving/air_brake_interaction.h"
#include "driving/car_parts_test_support.h"
#include "driving/speed_interaction_car_part.h"

namespace {

using Car = Vexa_CarControllerV3;

class AutomaticCarPartTest : public CarPartsTest {
 protected:
  template <class T>
  T& Flap(Car& car) {
    // The fields are filled in between Sleeping and Wake, so the part starts up with its final
    // values.
    engine::GameObject& go = Sleeping("Flap", &car.transform(), {0, 0.8f, -1.8f});
    auto& flap = go.AddComponent<T>();
    flap.rotateOnInteract = true;
    flap.targetLocalRotation = {-30, 0, 0};
    flap.time = 0.1f;
    flap.openSpeed = 60;
    flap.closeSpeed = 40;
    return Wake(flap);
  }
  // An AI-marked car keeps the inputs a test gives it.
  Car& AiCar() { return MakeCar({{"AIController", true}}); }
};

// The order of the steps matters, since each starts from the state the one before left: 50 leaves
// the flap closed at first but open after 61, and 59 does not reopen it after 39.
TEST_F(AutomaticCarPartTest, SpeedPartOpensAboveOpenSpeedAndClosesBelowCloseSpeed) {
  Car& car = AiCar();
  auto& flap = Flap<SpeedInteractionCarPart>(car);
  ASSERT_EQ(flap.carController.Get(), &car);
  struct Step {
    float kmh;
    bool opened;
  };
  // Between 40 and 60 the flap keeps whatever state it has.
  for (Step s : {Step{50, false}, Step{61, true}, Step{50, true}, Step{41, true}, Step{39, false}, Step{59, false}}) {
    SCOPED_TRACE(s.kmh);
    SetSpeed(car, s.kmh);
    StepThroughLongFrame();
    EXPECT_EQ(flap.IsOpened(), s.opened);
  }
}

TEST_F(AutomaticCarPartTest, ConditionsAreCheckedOnEveryTwentiethFrameOnly) {
  Car& car = AiCar();
  auto& flap = Flap<SpeedInteractionCarPart>(car);
  // Ends on a checking frame, so the next 19 frames hold no check and the one after them does.
  StepThroughLongFrame();
  SetSpeed(car, 80);
  world.StepFrames(19);
  EXPECT_FALSE(flap.IsOpened());
  world.Step();
  EXPECT_TRUE(flap.IsOpened());
}

TEST_F(AutomaticCarPartTest, AirBrakeNeedsSpeedAndBrakingToRiseAndFoldsOnEither) {
  struct Case {
    float kmh, brake;
    bool startOpen, opened;
  };
  const Case cases[] = {
      {80, AirBrakeInteraction::EPSILON, false, false},  // exactly the threshold: neither opens ...
      {80, AirBrakeInteraction::EPSILON, true, true},    // ... nor closes
      {80, 0.5f, false, true},
      {80, 0, true, false},     // brake released
      {30, 0.5f, true, false},  // too slow
      {50, 0.5f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kmh << " km/h, brake " << c.brake << ", open " << c.startOpen);
    Car& car = AiCar();
    auto& brake = Flap<AirBrakeInteraction>(car);
    if (c.startOpen) brake.SetOpened(true, false);
    SetSpeed(car, c.kmh);
    car.brakeInput = c.brake;
    StepThroughLongFrame();
    EXPECT_EQ(brake.IsOpened(), c.opened);
    // Each case builds its own car, so the finished one is put to sleep before the next.
    car.gameObject().SetActive(false);
  }
}

TEST_F(AutomaticCarPartTest, AutomaticPartsCarryNoDependedThumbsAndNeedTheirController) {
  engine::GameObject& go = Sleeping("Loose");
  auto& flap = go.AddComponent<SpeedInteractionCarPart>();
  // Standing still is above -1, so only the absent controller keeps this part closed.
  flap.openSpeed = -1;  // would open at a standstill, with a controller
  Wake(flap);
  EXPECT_FALSE(flap.AttachDependedThumb(nullptr));
  EXPECT_TRUE(flap.dependedObjects.empty());
  StepThroughLongFrame();
  EXPECT_FALSE(flap.IsOpened());
}

}  // namespace
