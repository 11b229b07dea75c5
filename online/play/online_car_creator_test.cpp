// Where the online car appears and where the offline car returns, on the real physics world.
#include "online/play/online_car_creator.h"

#include <gtest/gtest.h>

#include "core/spawn_points.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "online/online_free_ride_spawner.h"

namespace {

// Parked cars are put on this layer and spawn points are not, so the mask 1 << 9 = 512 given to
// the spawner picks out the obstacles.
constexpr int kCarLayer = 9;

class OnlineSpawnTest : public engine::testing::ResetFixture {
 protected:
  // gtest builds a new fixture object for each test, so each starts with its own world.
  engine::World world;
  // Spawn points A, B, C ten metres apart, 4 by 2 by 5 boxes.
  SpawnPoints& Points(int count) {
    engine::GameObject* root = engine::GameObject::Create("SpawnPoints");
    auto& points = root->AddComponent<SpawnPoints>();
    for (int i = 0; i < count; ++i) {
      // Names count up from 'A', so index 2 is "C" at x = 20; the first test compares these names.
      engine::GameObject* p = engine::GameObject::Create(std::string(1, static_cast<char>('A' + i)));
      p->transform().SetParent(&root->transform(), false);
      p->transform().SetLocalPosition({10.0f * i, 0, 0});
      // Boxes 4 wide and 10 apart leave 6 between neighbours, so a parked car 2 wide at one point
      // does not reach the next.
      p->AddComponent<engine::BoxCollider>().size = {4, 2, 5};
    }
    return points;
  }
  // The parked box is smaller than a spawn point's on every axis, so it fits inside the point it
  // is placed on.
  void Block(engine::Vector3 at) {
    engine::GameObject* car = engine::GameObject::Create("Parked");
    car->SetLayer(kCarLayer);
    car->transform().SetPosition(at);
    car->AddComponent<engine::BoxCollider>().size = {2, 1.5f, 4};
  }
};

TEST_F(OnlineSpawnTest, TheFirstFreePointWinsAndAFullSetFallsBackToTheFirst) {
  SpawnPoints& points = Points(3);
  TZ::Online::OnlineFreeRideSpawner spawner(&points, engine::LayerMask{1 << kCarLayer});
  struct Case {
    const char* name;
    std::vector<engine::Vector3> blocked;
    const char* expected;
  };
  // The rows build on each other, since no parked car is removed: the third adds x = 10 and x = 20
  // to the car already at 0 and so fills all three points.
  const Case cases[] = {
      {"all free", {}, "A"},
      {"A blocked", {{0, 0, 0}}, "B"},
      {"all blocked", {{10, 0, 0}, {20, 0, 0}}, "A"},
  };
  for (const Case& c : cases) {
    for (const auto& at : c.blocked) Block(at);
    // The world steps between parking and asking, so the spawner's answer reflects the new
    // colliders.
    world.StepFrames(2);
    ASSERT_NE(spawner.GetPlayerCarSpawn(), nullptr);
    EXPECT_EQ(spawner.GetPlayerCarSpawn()->gameObject().Name(), c.expected) << c.name;
  }
}

TEST_F(OnlineSpawnTest, TheRoomHoldsOnePlayerPerDirectChildOfTheSpawnPoints) {
  SpawnPoints& points = Points(8);
  engine::GameObject* nested = engine::GameObject::Create("Nested");
  // This is a grandchild of the root: counting all descendants would give 9, so the expected 8
  // shows that only direct children count.
  nested->transform().SetParent(points.transform().GetChild(0), false);
  TZ::Online::OnlineFreeRideSpawner spawner(&points, engine::LayerMask{1 << kCarLayer});
  EXPECT_EQ(spawner.SpawnAmount(), 8);
}

TEST_F(OnlineSpawnTest, LeavingPutsTheOfflineCarWhereTheOnlineCarStoodAndWithoutAnOnlineCarLeavesItAlone) {
  engine::GameObject* offline = engine::GameObject::Create("Sedan");
  offline->transform().SetPosition({-2, 0, -63});

  // No game controller is needed: DetachCamera checks for null, and the car records are filled in
  // by hand.
  OnlineCarCreator untouched(nullptr);
  untouched.offlinePlayerCar = CarManagerV2::Car(*offline);
  untouched.DestroyPlayerCar();
  EXPECT_EQ(offline->transform().Position(), engine::Vector3(-2, 0, -63));

  // Hidden while rolling, it takes over the online car's motion and pose, whatever it had.
  auto& offlineBody = offline->AddComponent<engine::Rigidbody>();
  // Gravity would change the velocity in the step before the checks by far more than their
  // tolerance of 1e-3.
  offlineBody.useGravity = false;
  offline->AddComponent<engine::BoxCollider>().size = {2, 1.5f, 4};
  struct Case {
    const char* name;
    engine::Vector3 velocity, spin;
    bool frozen;  // held kinematic at a race's start
    engine::Vector3 expected;
  };
  const Case cases[] = {{"standing", {}, {}, false, {}},
                        {"driving", {0, 0, 20}, {0, 0.5f, 0}, false, {0, 0, 20}},
                        {"frozen", {0, 0, 20}, {}, true, {}}};
  for (const Case& c : cases) {
    // This motion matches none of the expected ones, so a body that kept its old velocity would
    // fail every row.
    offlineBody.SetVelocity({3, 0, -2});
    offline->SetActive(false);
    engine::GameObject* online = engine::GameObject::Create("Sedan_online");
    online->transform().SetPosition({40, 0, 12});
    online->transform().SetEulerAngles({0, 90, 0});
    auto& body = online->AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    online->AddComponent<engine::BoxCollider>().size = {2, 1.5f, 4};
    world.Step();
    // The motion is set before the body turns kinematic, so the frozen row has a speed of 20 that
    // must not reach the offline car.
    body.SetVelocity(c.velocity);
    body.SetAngularVelocity(c.spin);
    body.isKinematic = c.frozen;

    OnlineCarCreator creator(nullptr);
    creator.offlinePlayerCar = CarManagerV2::Car(*offline);
    creator.onlinePlayerCar = CarManagerV2::Car(*online);
    creator.DestroyPlayerCar();
    EXPECT_TRUE(offline->ActiveSelf()) << c.name;
    // Position is handed over as it is and must match exactly; the yaw below passes through a
    // quaternion, so it gets a tolerance.
    EXPECT_EQ(offline->transform().Position(), engine::Vector3(40, 0, 12)) << c.name;
    EXPECT_NEAR(offline->transform().EulerAngles().y, 90, 1e-3) << c.name;
    EXPECT_FALSE(creator.onlinePlayerCar) << c.name;
    // Checking after a step also catches a motion that was set but lost once the simulation ran.
    world.Step();
    EXPECT_LT((offlineBody.Velocity() - c.expected).magnitude(), 1e-3f) << c.name;
    EXPECT_LT((offlineBody.AngularVelocity() - (c.frozen ? engine::Vector3() : c.spin)).magnitude(), 1e-3f) << c.name;
  }
}

}  // namespace
