/*
 * Checks where passengers stand when they enter through a door, using seats and door holders built
 * by hand on a turned car. Each case gives a door a part type, links a seat to its holder and
 * compares the seat's enter position with the door's position shifted along the car's right. A
 * seat without a door is checked last.
 */
#include "car_model/car_door_holder.h"

#include <gtest/gtest.h>

#include "car_model/car_model_test_support.h"
#include "driving/car_part.h"
#include "driving/register_driving.h"
#include "driving/sit_place.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"

namespace {

using engine::Vector3;

class CarDoorHolderTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    RegisterDrivingTypes(engine::TypeRegistry::Global());
  }
  engine::World world;
};

TEST_F(CarDoorHolderTest, PassengersStandBesideTheDoorOnItsSideOfTheCar) {
  // A car turned a quarter to the right: its right side faces world -z.
  engine::GameObject& car = *engine::GameObject::Create("Car");
  car.transform().SetPosition({10, 0, 0});
  // The turn tells the car's right from the world's x axis; on an unturned car an offset along the
  // wrong one would go unnoticed.
  car.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  auto& body = car.AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  const Vector3 right = car.transform().Right();

  struct Case {
    const char* name;
    int doorType;  // -1: a holder without a car part
    float side;    // along the car's right, in metres
  };
  // The doors on the right shift by 0.7 and those on the left by -0.7, while the trunk and the
  // loose holder do not shift.
  const Case cases[] = {{"DoorFR", 1, 0.7f},  {"DoorRR", 3, 0.7f},  {"DoorFL", 0, -0.7f},
                        {"DoorRL", 2, -0.7f}, {"Trunk", 4, 0},      {"Loose", -1, 0}};
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& door = *engine::GameObject::Create(c.name);
    door.transform().SetParent(&car.transform(), false);
    // All doors sit at the same place, so the side can come only from the part type. The world
    // position is (10.3, 0.5, -0.8); for DoorFR, 0.7 along the right gives z = -1.5, and for
    // DoorFL z = -0.1.
    door.transform().SetLocalPosition({0.8f, 0.5f, 0.3f});
    if (c.doorType >= 0) door.AddComponent<CarPart>().type = static_cast<CarPartType>(c.doorType);
    auto& holder = door.AddComponent<CarDoorHolder>();

    engine::GameObject& seat = *engine::GameObject::Create("Seat");
    // The seat is inactive until its door is set, so that it starts with the link in place and
    // finds the car's rigidbody then.
    seat.SetActive(false);
    seat.transform().SetParent(&car.transform(), false);
    auto& place = seat.AddComponent<SitPlace>();
    place.enterDoor = &holder;
    seat.SetActive(true);
    EXPECT_EQ(place.selfRig.Get(), &body);
    EXPECT_EQ(place.EnterDoor(), static_cast<ICarDoorHolder*>(&holder));
    const Vector3 expected = door.transform().Position() + right * c.side;
    EXPECT_LT(Vector3::Distance(place.EnterPosition(), expected), 1e-5f);
  }
  // Five doors have a part and must log nothing; the count covers the whole loop.
  EXPECT_EQ(log.Count("has no car part"), 1);  // the loose holder answers CHASIS

  engine::GameObject& walkIn = *engine::GameObject::Create("WalkInSeat");
  walkIn.transform().SetParent(&car.transform(), false);
  walkIn.transform().SetLocalPosition({0, 0.4f, -0.5f});
  auto& place = walkIn.AddComponent<SitPlace>();
  EXPECT_EQ(place.EnterPosition(), walkIn.transform().Position());  // no door: the seat itself
  place.Occupy();
  EXPECT_TRUE(place.Occupied());
  place.Free();
  EXPECT_FALSE(place.Occupied());
}

}  // namespace
