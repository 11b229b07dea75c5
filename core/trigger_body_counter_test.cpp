#include "core/trigger_body_counter.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_test_scene.h"

namespace {

using engine::GameObject;

// A trigger zone that counts raw contacts and the counter's answers.
class CountingZone : public engine::Behaviour {
 public:
  TriggerBodyCounter counter;
  int rawEnter = 0, rawExit = 0, bodyEnter = 0, bodyExit = 0;
  // Where the car's root was at its body's exit.
  float exitZ = 0;
  engine::Ref<engine::Rigidbody> watched;

  void OnTriggerEnter(engine::Collider& other) override {
    ++rawEnter;
    if (counter.Enter(other)) ++bodyEnter;
  }
  void OnTriggerExit(engine::Collider& other) override {
    ++rawExit;
    if (counter.Exit(other)) {
      ++bodyExit;
      if (watched) exitZ = watched->transform().Position().z;
    }
  }
};

class TriggerBodyCounterTest : public engine::testing::PhysicsTest {};

// A car of a body box, a roof box on a child and four wheels, rolling through a 2 m deep zone.
TEST_F(TriggerBodyCounterTest, ACarCountsOnceThroughAZoneAndLeavesWithItsLastCollider) {
  struct Case {
    const char* name;
    bool destroyInside;
  };
  for (const Case& c : {Case{"drives through", false}, Case{"destroyed inside", true}}) {
    engine::World world;
    engine::testing::Ground();
    GameObject* zoneObject = GameObject::Create("Zone");
    zoneObject->transform().SetPosition({0, 1, 10});
    auto& box = zoneObject->AddComponent<engine::BoxCollider>();
    box.size = {6, 2, 2};
    box.isTrigger = true;
    auto& zone = zoneObject->AddComponent<CountingZone>();

    engine::testing::Car car = engine::testing::MakeCar({0, 0.4f, 0});
    GameObject* roof = GameObject::Create("Roof");
    roof->transform().SetParent(&car.body->transform(), false);
    roof->transform().SetLocalPosition({0, 1, -0.5f});
    roof->AddComponent<engine::BoxCollider>().size = {1.6f, 0.4f, 2};
    zone.watched = car.body;
    world.StepSeconds(0.5f);
    car.body->SetVelocity({0, 0, 6});

    if (c.destroyInside) {
      world.StepSeconds(1.4f);  // the front is in, the rear not yet out
      ASSERT_EQ(zone.bodyEnter, 1) << c.name;
      ASSERT_EQ(zone.bodyExit, 0) << c.name;
      engine::Destroy(car.body->gameObject());
      world.StepSeconds(0.5f);
      EXPECT_EQ(zone.bodyExit, 1) << c.name;
      EXPECT_EQ(zone.counter.Count(), 0) << c.name;
      continue;
    }
    world.StepSeconds(4);
    // The wheels, the body and the roof each reported their own contacts...
    EXPECT_GE(zone.rawEnter, 5) << c.name;
    EXPECT_EQ(zone.rawEnter, zone.rawExit) << c.name;
    // ...the car came and went once, and went only when its rear had passed the zone.
    EXPECT_EQ(zone.bodyEnter, 1) << c.name;
    EXPECT_EQ(zone.bodyExit, 1) << c.name;
    EXPECT_GT(zone.exitZ - 2.0f, 11.0f) << c.name;  // rear of the 4 m box past the far face
    EXPECT_EQ(zone.counter.Count(), 0) << c.name;
  }
}

TEST_F(TriggerBodyCounterTest, WheelsAloneNeverCountAndAStaticColliderIsItsOwnBody) {
  engine::World world;
  engine::testing::Car car = engine::testing::MakeCar({0, 0.4f, 0});
  TriggerBodyCounter counter;
  EXPECT_FALSE(counter.Enter(*car.wheels[0]));
  EXPECT_FALSE(counter.Exit(*car.wheels[0]));
  EXPECT_EQ(counter.Count(), 0);

  engine::BoxCollider& a = engine::testing::Ground(0, 5);
  engine::BoxCollider& b = engine::testing::Ground(3, 5);
  EXPECT_TRUE(counter.Enter(a));
  EXPECT_FALSE(counter.Enter(a));  // the same collider twice counts once
  EXPECT_TRUE(counter.Enter(b));
  EXPECT_TRUE(counter.Contains(a));
  EXPECT_TRUE(counter.Exit(a));
  EXPECT_FALSE(counter.Exit(a));
  EXPECT_FALSE(counter.Contains(a));
  counter.Clear();
  EXPECT_FALSE(counter.Exit(b));
}

}  // namespace
