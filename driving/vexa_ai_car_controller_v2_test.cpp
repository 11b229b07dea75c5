/*
 * Drives AI cars in a stepped test world and checks the pedals, direction and waypoint counts that
 * come out. Waypoints builds a path and Driver adds the AI to a car made by the base fixture; the
 * path has to come first, because the driver looks for one when it wakes. Most tests set the car's
 * speed by hand to reach one branch of the driver, while the last one lets it drive over a baked
 * mesh.
 */
#include "driving/vexa_ai_car_controller_v2.h"

#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "engine/log/debug.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/register_navigation.h"
#include "engine/object/transform.h"

namespace {

using AI = Vexa_AICarControllerV2;
using Car = Vexa_CarControllerV3;
using engine::Vector3;

class AIDriverTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    // The drivers create navigation agents, so those types must be registered before a test makes
    // a car.
    engine::RegisterNavigationTypes(engine::TypeRegistry::Global());
  }
  static Vexa_AIWaypointsContainer& Waypoints(std::initializer_list<Vector3> points, bool closed = true) {
    engine::GameObject* go = engine::GameObject::Create("Waypoints");
    // Kept inactive while it is filled, so that Awake measures the path with its points already in
    // place.
    go->SetActive(false);
    auto& c = go->AddComponent<Vexa_AIWaypointsContainer>();
    c.closeCircle = closed;
    for (const Vector3& p : points) {
      engine::GameObject* w = engine::GameObject::Create("Waypoint");
      w->transform().SetParent(&go->transform(), false);
      // Set after parenting and in world space, so the points given are world positions.
      w->transform().SetPosition(p);
      c.waypoints.push_back(&w->transform());
    }
    go->SetActive(true);
    return c;
  }
  AI& Driver(Car& car) { return car.gameObject().AddComponent<AI>(); }
};

TEST_F(AIDriverTest, PathDistanceRunsThroughTheWaypointsAndBackWhenClosed) {
  // Closed with a single point, the one leg runs from the point to itself and adds nothing.
  EXPECT_EQ(Waypoints({{5, 0, 5}}).PathDistance(), 0);
  Vexa_AIWaypointsContainer& open = Waypoints({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, false);
  // The legs are 3 and 4. Closing the path adds the way back, the diagonal of 5, which makes 12.
  EXPECT_FLOAT_EQ(open.PathDistance(), 7);
  open.closeCircle = true;
  // Calculated anew, since PathDistance returns the stored length and doesn't notice the changed
  // flag.
  EXPECT_FLOAT_EQ(open.CalculatePathDistance(), 12);
  EXPECT_EQ(open.Count(), 3);
  engine::LogCapture log;
  EXPECT_EQ(open.Get(3), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(AIDriverTest, NowhereToGoIsLoggedAndTheDriverStops) {
  struct Case {
    AI::AIType type;
    bool container;
    const char* message;
  };
  const Case cases[] = {{AI::AIType::FollowWaypoints, false, "Waypoints Container Couldn't Found!"},
                        {AI::AIType::FollowWaypoints, true, "Waypoints Container Doesn't Have Any Waypoints!"},
                        {AI::AIType::ChasePlayer, false, "Target Chase Couldn't Found!"}};
  float x = 0;
  for (const Case& c : cases) {
    // The cars stand 10 apart so that they don't touch each other.
    Car& car = MakeCar({{"canControl", true}}, false, {x += 10, 0.45f, 0});
    AI& ai = Driver(car);
    ai._AIType = c.type;
    // Assigned after the driver is added, replacing whatever it found by itself.
    ai.waypointsContainer = c.container ? &Waypoints({}) : nullptr;
    engine::LogCapture log;
    world.Step();
    // Exactly one warning, because the driver switches itself off with it.
    EXPECT_EQ(log.Count(c.message), 1) << c.message;
    EXPECT_FALSE(ai.Enabled()) << c.message;
  }
}

TEST_F(AIDriverTest, BrakeZoneSlowsTheCarToItsTargetSpeed) {
  engine::GameObject* zone = engine::GameObject::Create("Brake Zone");
  auto& box = zone->AddComponent<engine::BoxCollider>();
  box.size = {50, 20, 400};
  box.isTrigger = true;
  zone->AddComponent<Vexa_AIBrakeZone>().targetSpeed = 40;
  Waypoints({{0, 0, 100}});
  Car& car = MakeCar({{"canControl", true}});
  AI& ai = Driver(car);
  SetSpeed(car, 60);
  world.StepFrames(3);
  ASSERT_TRUE(ai.inBrakeZone);
  // (60 - 40) / 40 = 0.5 brake. For the gas, 60 / 40 is above 1 and is clamped, leaving 0.
  EXPECT_NEAR(ai.brakeInput, 0.5f, 1e-3f);
  EXPECT_EQ(ai.gasInput, 0);
  EXPECT_NEAR(car.brakeInput, 0.5f, 1e-3f);
  EXPECT_EQ(car.gasInput, 0);
  // Below the target the roles swap: 20 / 40 leaves half gas, and the negative brake ratio is
  // clamped to 0.
  SetSpeed(car, 20);
  world.StepFrames(2);
  EXPECT_NEAR(ai.gasInput, 0.5f, 1e-3f);
  EXPECT_EQ(ai.brakeInput, 0);
  EXPECT_NEAR(car.gasInput, 0.5f, 1e-3f);
  // Switching the zone off must count as leaving it.
  zone->SetActive(false);
  world.StepFrames(2);
  EXPECT_FALSE(ai.inBrakeZone);
  EXPECT_EQ(ai.maximumSpeedInBrakeZone, 0);
}

TEST_F(AIDriverTest, AZoneWithTargetSpeedZeroBrakesFullyWithoutGas) {
  engine::GameObject* zone = engine::GameObject::Create("Stop Zone");
  auto& box = zone->AddComponent<engine::BoxCollider>();
  box.size = {50, 20, 400};
  box.isTrigger = true;
  zone->AddComponent<Vexa_AIBrakeZone>().targetSpeed = 0;
  Waypoints({{0, 0, 100}});
  Car& car = MakeCar({{"canControl", true}});
  AI& ai = Driver(car);
  SetSpeed(car, 30);
  world.StepFrames(3);
  ASSERT_TRUE(ai.inBrakeZone);
  EXPECT_EQ(ai.brakeInput, 1);
  EXPECT_EQ(ai.gasInput, 0);
  // Even at a standstill the stop holds: the brake stays full and the gas stays off.
  SetSpeed(car, 0);
  world.StepFrames(2);
  EXPECT_EQ(ai.brakeInput, 1);
  EXPECT_EQ(ai.gasInput, 0);
}

TEST_F(AIDriverTest, AStuckCarBacksUpAfterTwoSecondsAndDrivesOnAfterFourOrAtTwentyKmh) {
  Waypoints({{0, 0, 100}});
  Car& car = MakeCar({{"canControl", true}});
  AI& ai = Driver(car);
  // The steps add up to 1.9, 2.1, 3.9 and 4.1 s, one on either side of each threshold.
  world.StepSeconds(1.9f);
  EXPECT_EQ(car.direction, 1);
  world.StepSeconds(0.2f);
  EXPECT_EQ(car.direction, -1);
  EXPECT_EQ(car.gasInput, 0);  // reversing: the AI's gas goes to the brake pedal
  EXPECT_GT(car.brakeInput, 0);
  world.StepSeconds(1.8f);
  EXPECT_EQ(car.direction, -1);
  world.StepSeconds(0.2f);
  EXPECT_EQ(car.direction, 1);
  EXPECT_LT(ai.resetTime, 0.25f);  // counting again since the reset

  // The timer already holds a little from the restart, so 2.1 s more is enough to reverse again.
  world.StepSeconds(2.1f);
  ASSERT_EQ(car.direction, -1);
  // Backwards speed counts by its size, so 25 in reverse passes the limit of 20.
  SetSpeed(car, -25);
  world.StepFrames(2);
  EXPECT_EQ(car.direction, 1);
  EXPECT_EQ(ai.resetTime, 0);
}

TEST_F(AIDriverTest, WithoutControlTheCarIsNeitherMarkedNorFed) {
  Waypoints({{0, 0, 100}});
  // The flag starts out true to show that the driver clears it when it has no control.
  Car& car = MakeCar({{"canControl", true}, {"AIController", true}});
  AI& ai = Driver(car);
  ai.ControlCar = false;
  car.gasInput = 0.3f;
  // Longer than the 2 s after which a stuck car would reverse; the direction must stay 1 because
  // stuck handling is skipped.
  world.StepSeconds(3);
  EXPECT_FALSE(car.AIController);
  EXPECT_FLOAT_EQ(car.gasInput, 0.3f);
  EXPECT_EQ(car.direction, 1);
}

TEST_F(AIDriverTest, FollowsWaypointsOverTheNavigationMesh) {
  engine::NavMeshBuildSettings settings;
  // The mesh is a flat square of 200 by 200 made of two triangles, and the physics ground is made
  // separately.
  settings.tileSize = 32;
  ASSERT_TRUE(engine::NavMesh::Bake({{-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100}}, {0, 1, 2, 0, 2, 3},
                                    settings));
  Ground();
  Vexa_AIWaypointsContainer& path = Waypoints({{0, 0, 40}, {30, 0, 60}});
  Car& car = MakeCar({{"canControl", true}}, true, {0, 0.6f, 0});
  Car::SetEngineRunning(car, true);
  AI& ai = Driver(car);
  world.StepSeconds(15);
  // With the default pass distance of 15, the waypoint at z 40 counts from roughly z 25 on, ahead
  // of the car reaching it.
  EXPECT_GE(ai.totalWaypointPassed, 1);
  EXPECT_GT(car.transform().Position().z, 20);
  EXPECT_LT((car.transform().Position() - path.Get(0)->Position()).magnitude(), 60);
}

}  // namespace
