// Rays onto boxes are exact whatever the box's size or pose (short wheel rays onto a
// kilometres-long road box used to miss now and then).
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/physics.h"
#include "engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::Car;
using testing::Ground;
using testing::MakeCar;

class BoxRaycastTest : public testing::PhysicsTest {};

TEST_F(BoxRaycastTest, ShortRaysOntoAHugeBoxNeverMiss) {
  World world;
  BoxCollider& road = Ground(0, 4000);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> across(-1990, 1990), above(0.05f, 0.6f);
  int misses = 0;
  for (int i = 0; i < 200; ++i) {
    Vector3 from(across(rng), above(rng), across(rng));
    RaycastHit hit;
    if (!Physics::Raycast(from, Vector3::down, hit, 0.65f)) {
      ++misses;
      continue;
    }
    EXPECT_EQ(hit.collider, &road);
    EXPECT_NEAR(hit.distance, from.y, 1e-3f) << from.x << " " << from.z;
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_NEAR(hit.point.x, from.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    EXPECT_TRUE(Physics::Linecast(from, from + Vector3::down * 0.65f));
    auto all = Physics::RaycastAll(from, Vector3::down, 0.65f);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0].distance, from.y, 1e-3f);
  }
  EXPECT_EQ(misses, 0);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::down, 0.99f));
  EXPECT_FALSE(Physics::Raycast({0, -0.2f, 0}, Vector3::down, 5));  // starts inside: no hit, as before
  EXPECT_FALSE(Physics::Raycast({2001, 1, 0}, Vector3::down, 5));  // beside the box
}

TEST_F(BoxRaycastTest, RotatedBoxAndCompoundChildBox) {
  World world;
  // A 10 m slab tilted 30 degrees about z.
  GameObject* slab = GameObject::Create("Slab");
  Quaternion tilt = Quaternion::Euler(0, 0, 30);
  slab->transform().SetRotation(tilt);
  auto& slabBox = slab->AddComponent<BoxCollider>();
  slabBox.size = {10, 1, 10};
  Vector3 up = tilt * Vector3::up;
  // A body whose second box, at x = 20, is turned 45 degrees about x.
  GameObject* body = GameObject::Create("Body");
  body->transform().SetPosition({17, 0, 0});
  body->AddComponent<BoxCollider>();
  GameObject* child = GameObject::Create("Turned");
  child->transform().SetParent(&body->transform(), false);
  child->transform().SetLocalPosition({3, 0, 0});
  Quaternion turn = Quaternion::Euler(45, 0, 0);
  child->transform().SetLocalRotation(turn);
  auto& childBox = child->AddComponent<BoxCollider>();
  GameObject* ballObject = GameObject::Create("Ball");  // not a box: still cast by Bullet
  ballObject->transform().SetParent(&body->transform(), false);
  ballObject->transform().SetLocalPosition({-3, 0, 0});
  auto& ball = ballObject->AddComponent<SphereCollider>();
  auto& rb = body->AddComponent<Rigidbody>();
  rb.useGravity = false;
  Vector3 childUp = turn * Vector3::up;

  struct Case {
    Vector3 from, dir;
    Collider* expected;
    Vector3 normal;
    float distance;  // along the ray
  } cases[] = {
      // Straight down onto the tilted top face: the plane up . p = 0.5.
      {{0, 5, 0}, Vector3::down, &slabBox, up, 5 - 0.5f / up.y},
      {{2, 5, 1}, Vector3::down, &slabBox, up, 5 - (0.5f - 2 * up.x) / up.y},
      // Along the tilted face's normal, from 3 m out.
      {up * 3.5f, -up, &slabBox, up, 3},
      // Sideways into the slab's rim (its +x end face).
      {tilt * Vector3(8, 0, 0), tilt * Vector3::left, &slabBox, tilt * Vector3::right, 3},
      // Down onto the turned child's face (its top edge runs along x at z = 0).
      {{20, 10, 0.2f}, Vector3::down, &childBox, childUp, 10 - (0.5f - 0.2f * childUp.z) / childUp.y},
      {{20, 10, -0.2f}, Vector3::down, &childBox, turn * Vector3::back,
       10 - (0.5f + 0.2f * (turn * Vector3::back).z) / (turn * Vector3::back).y},
      {{17, 10, 0}, Vector3::down, body->GetComponent<BoxCollider>(), Vector3::up, 9.5f},
      {{14, 10, 0}, Vector3::down, &ball, Vector3::up, 9.5f},
      {{21, 10, 0}, Vector3::down, nullptr, {}, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool any = Physics::Raycast(c.from, c.dir, hit, 100);
    ASSERT_EQ(any, c.expected != nullptr) << c.from.x << " " << c.from.y << " " << c.from.z;
    if (!any) continue;
    EXPECT_EQ(hit.collider, c.expected) << c.from.x;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.from.x;
    Vector3 point = c.from + c.dir * c.distance;
    EXPECT_NEAR((hit.point - point).magnitude(), 0, 1e-3f) << c.from.x;
    EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0, 1e-4f) << c.from.x;
    EXPECT_EQ(hit.rigidbody(), c.expected == &slabBox ? nullptr : &rb);
  }
  // Through both of the body's boxes: one hit each, nearest first.
  auto all = Physics::RaycastAll({25, 0, 0}, Vector3::left, 10);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, &childBox);
  EXPECT_EQ(all[1].collider, body->GetComponent<BoxCollider>());
  EXPECT_NEAR(all[1].distance, 7.5f, 1e-3f);
}

TEST_F(BoxRaycastTest, CarSettlesOnAHugeBox) {
  World world;
  Ground(0, 4000);
  Car car = MakeCar({1500, 0.6f, -1500});
  world.StepSeconds(3);
  for (int step = 0; step < 100; ++step) {
    world.StepFrames(1);
    for (WheelCollider* w : car.wheels) ASSERT_TRUE(w->isGrounded()) << step;
  }
  EXPECT_LT(car.body->Velocity().magnitude(), 0.01f);
}

}  // namespace
}  // namespace engine
