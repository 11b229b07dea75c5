#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/debug.h"
#include "engine/object/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::DynamicBox;
using testing::Ground;

class PhysicsWorldTest : public testing::PhysicsTest {};

TEST_F(PhysicsWorldTest, BoxFallsAndRestsOnGround) {
  World world;
  Ground();
  Rigidbody& rb = DynamicBox({0, 5, 0});
  world.StepSeconds(4);
  EXPECT_NEAR(rb.transform().Position().y, 0.5f, 0.01f);
  EXPECT_LT(rb.Velocity().magnitude(), 0.01f);
  EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
  EXPECT_GT(world.GetSystem<PhysicsWorld>().StepCount(), 190);
}

TEST_F(PhysicsWorldTest, SettingsNameLayersFromData) {
  World world;
  world.GetSystem<PhysicsWorld>();
  EXPECT_EQ(LayerMask::NameToLayer("Car"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
}

TEST_F(PhysicsWorldTest, IgnoredLayersPassThrough) {
  World world;
  BoxCollider& ground = Ground();
  ground.gameObject().SetLayer(8);
  Rigidbody& a = DynamicBox({0, 2, 0});
  Rigidbody& b = DynamicBox({3, 2, 0});
  b.gameObject().SetLayer(9);
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  world.StepSeconds(1.5f);
  EXPECT_NEAR(a.transform().Position().y, 0.5f, 0.01f);
  EXPECT_LT(b.transform().Position().y, -2.0f);
}

TEST_F(PhysicsWorldTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step for a force of 10 on a 2 kg body
  } cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
               {ForceMode::Acceleration, 10.0f * 0.02f},
               {ForceMode::Impulse, 10.0f / 2},
               {ForceMode::VelocityChange, 10.0f}};
  for (const Case& c : cases) {
    World world;
    Rigidbody& rb = DynamicBox({0, 0, 0}, {1, 1, 1}, 2);
    rb.useGravity = false;
    world.GetSystem<PhysicsWorld>().FixedStep(0.02f);
    rb.AddForce({10, 0, 0}, c.mode);
    world.GetSystem<PhysicsWorld>().FixedStep(0.02f);
    EXPECT_NEAR(rb.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(PhysicsWorldTest, TorqueAtPositionAndPointVelocity) {
  World world;
  Rigidbody& rb = DynamicBox({0, 0, 0}, {1, 1, 1}, 6);  // inertia 1 about each axis
  rb.useGravity = false;
  EXPECT_NEAR(rb.InertiaTensor().y, 1.0f, 1e-4f);
  rb.AddTorque({0, 2, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb.AngularVelocity().y, 2.0f, 1e-4f);
  // A point 1 m along +x moves with w x r = (0, 2, 0) x (1, 0, 0) = (0, 0, -2).
  Vector3 v = rb.GetPointVelocity({1, 0, 0});
  EXPECT_NEAR(v.z, -2.0f, 1e-4f);
  rb.SetAngularVelocity({0, 100, 0});
  EXPECT_NEAR(rb.AngularVelocity().magnitude(), rb.maxAngularVelocity, 1e-4f);
  rb.SetAngularVelocity(Vector3::zero);
  rb.AddForceAtPosition({0, 0, 6}, {1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb.Velocity().z, 1.0f, 1e-4f);
  EXPECT_NEAR(rb.AngularVelocity().y, -6.0f, 1e-3f);  // r x F = (1,0,0) x (0,0,6) = (0,-6,0)
}

TEST_F(PhysicsWorldTest, CenterOfMassComesFromCollidersAndOriginStaysPut) {
  World world;
  GameObject* go = GameObject::Create("Two boxes");
  for (float x : {0.0f, 2.0f}) {
    GameObject* part = GameObject::Create("part");
    part->transform().SetParent(&go->transform(), false);
    part->transform().SetLocalPosition({x, 0, 0});
    part->AddComponent<BoxCollider>();
  }
  auto& rb = go->AddComponent<Rigidbody>();
  rb.useGravity = false;
  EXPECT_NEAR(rb.CenterOfMass().x, 1.0f, 1e-5f);
  rb.SetCenterOfMass({0, 0, 0});
  rb.SetAngularVelocity({0, 1, 0});
  world.StepSeconds(0.5f);
  // Spinning about its own origin, the object's origin does not move.
  EXPECT_NEAR(go->transform().Position().magnitude(), 0.0f, 1e-4f);
  EXPECT_GT(Quaternion::Angle(Quaternion::identity, go->transform().Rotation()), 20.0f);
}

TEST_F(PhysicsWorldTest, MovedTransformTeleportsBodyAndKeepsVelocity) {
  World world;
  Rigidbody& rb = DynamicBox({0, 0, 0});
  rb.useGravity = false;
  rb.SetVelocity({1, 0, 0});
  world.StepFrames(3);
  rb.transform().SetPosition({50, 10, 0});
  world.StepFrames(3);
  EXPECT_NEAR(rb.transform().Position().x, 50.0f + 0.06f, 0.021f);
  EXPECT_NEAR(rb.transform().Position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-4f);
}

// A body that its owner places (a walker moved by its agent) and that the step leaves where it is:
// the step writes nothing back, so nothing below it is dirtied; one that moves is written.
TEST_F(PhysicsWorldTest, StepWritesBackOnlyBodiesItMoved) {
  World world;
  Rigidbody& placed = DynamicBox({0, 0, 0});
  placed.useGravity = false;
  GameObject* model = GameObject::Create("Model");
  model->transform().SetParent(&placed.transform(), false);
  Rigidbody& moving = DynamicBox({10, 0, 0});
  moving.useGravity = false;
  moving.SetVelocity({1, 0, 0});
  for (int frame = 0; frame < 30; ++frame) {
    placed.transform().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
    const std::uint64_t placedAt = model->transform().Version();
    const std::uint64_t movingAt = moving.transform().Version();
    const int steps = world.GetSystem<PhysicsWorld>().StepCount();
    world.Step();
    ASSERT_FALSE(placed.IsSleeping());
    EXPECT_NEAR(placed.transform().Position().x, 0.1f * static_cast<float>(frame), 1e-5f);
    if (world.GetSystem<PhysicsWorld>().StepCount() == steps) continue;  // a frame without a step
    EXPECT_EQ(model->transform().Version(), placedAt) << "frame " << frame;
    EXPECT_NE(moving.transform().Version(), movingAt) << "frame " << frame;
  }
  EXPECT_NEAR(moving.transform().Position().x, 10.5f, 0.03f);
}

TEST_F(PhysicsWorldTest, KinematicBodyFollowsMovePositionAndPushes) {
  World world;
  Ground();
  Rigidbody& pusher = DynamicBox({-3, 0.5f, 0}, {1, 1, 1});
  pusher.isKinematic = true;
  Rigidbody& box = DynamicBox({0, 0.5f, 0});
  for (int i = 0; i < 100; ++i) {
    pusher.MovePosition(pusher.Position() + Vector3(0.05f, 0, 0));
    world.GetSystem<PhysicsWorld>().FixedStep(0.02f);
  }
  EXPECT_NEAR(pusher.transform().Position().x, 2.0f, 1e-3f);
  EXPECT_GT(box.transform().Position().x, 2.4f);
}

TEST_F(PhysicsWorldTest, SleepAndWake) {
  World world;
  Ground();
  Rigidbody& rb = DynamicBox({0, 0.5f, 0});
  world.StepSeconds(4);
  EXPECT_TRUE(rb.IsSleeping());
  rb.WakeUp();
  EXPECT_FALSE(rb.IsSleeping());
  rb.AddForce({0, 0, 1}, ForceMode::VelocityChange);
  world.StepFrames(2);
  EXPECT_GT(rb.transform().Position().z, 0.0f);
  // A slow body drifting on keeps going.
  Rigidbody& drifter = DynamicBox({0, 20, 0});
  drifter.useGravity = false;
  drifter.SetVelocity({0.3f, 0, 0});
  world.StepSeconds(5);
  EXPECT_FALSE(drifter.IsSleeping());
  EXPECT_NEAR(drifter.transform().Position().x, 1.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, BadInputIsLoggedOnceAndIgnored) {
  World world;
  Ground();
  LogCapture log;
  Rigidbody& rb = DynamicBox({0, 3, 0}, {1, 1, 1}, 5);
  auto& sphere = rb.gameObject().AddComponent<SphereCollider>();
  rb.mass = 0;
  sphere.radius = -1;
  rb.AddForce({NAN, 0, 0});
  world.StepFrames(10);
  EXPECT_EQ(rb.mass, 5.0f);
  EXPECT_EQ(sphere.radius, 0.5f);
  EXPECT_EQ(log.Count(LogType::Error, "mass 0 must be above 0"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "radius -1 must be above 0"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "AddForce"), 1);
  EXPECT_TRUE(std::isfinite(rb.transform().Position().x));
  rb.mass = -3;
  world.StepFrames(2);
  EXPECT_EQ(rb.mass, 5.0f);
  EXPECT_EQ(log.Count(LogType::Error, "mass -3 must be above 0"), 1);
}

TEST_F(PhysicsWorldTest, DisabledRigidbodyLeavesCollidersStatic) {
  World world;
  Rigidbody& rb = DynamicBox({0, 5, 0});
  auto* box = rb.GetComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), &rb);
  rb.SetEnabled(false);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(rb.transform().Position().y, 5.0f);
  rb.SetEnabled(true);
  world.StepSeconds(0.5f);
  EXPECT_LT(rb.transform().Position().y, 4.0f);
}

TEST_F(PhysicsWorldTest, ColliderMovedUnderABodyJoinsIt) {
  World world;
  Rigidbody& rb = DynamicBox({0, 5, 0});
  rb.useGravity = false;
  GameObject* part = GameObject::Create("Part");
  part->transform().SetPosition({2, 5, 0});
  auto& box = part->AddComponent<BoxCollider>();
  world.StepFrames(2);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  part->transform().SetParent(&rb.transform());
  world.StepFrames(2);
  EXPECT_EQ(box.attachedRigidbody(), &rb);
  EXPECT_NEAR(rb.CenterOfMass().x, 1.0f, 1e-4f);
  part->transform().SetParent(nullptr);
  world.StepFrames(2);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsWorldTest, BodyUnderAMovingBodyKeepsThePosePhysicsGaveIt) {
  // A trailer parented under its tow car: whichever joined the world first, and however late it
  // was hitched, the car's write-back must not carry the trailer past where its own simulation
  // put it.
  struct Case {
    const char* name;
    bool trailerFirst;
    int hitchAtStep;  // 0: parented under the car before the first step
  };
  const Case cases[] = {
      {"trailer joined first", true, 0},
      {"car joined first", false, 0},
      // Both one level down at first (car under a road, trailer under a hitch), then the hitch
      // goes under the car: only an object above the trailer changes parent.
      {"hitched later through its parent", true, 10},
  };
  for (const Case& c : cases) {
    World world;
    auto make = [](const char* name, const Vector3& at, const Vector3& velocity) {
      GameObject* go = GameObject::Create(name);
      go->transform().SetPosition(at);
      go->AddComponent<BoxCollider>();
      auto& rb = go->AddComponent<Rigidbody>();
      rb.useGravity = false;
      rb.SetVelocity(velocity);
      return &rb;
    };
    Rigidbody* trailer = c.trailerFirst ? make("Trailer", {0, 0, -4}, {0, 0, 5}) : nullptr;
    Rigidbody* car = make("Car", {0, 0, 0}, {10, 0, 0});
    if (!trailer) trailer = make("Trailer", {0, 0, -4}, {0, 0, 5});
    GameObject* hitch = GameObject::Create("Hitch");
    trailer->transform().SetParent(&hitch->transform());
    if (c.hitchAtStep == 0) {
      hitch->transform().SetParent(&car->transform());
    } else {
      car->transform().SetParent(&GameObject::Create("Road")->transform());
    }
    for (int step = 1; step <= 25; ++step) {
      if (step == c.hitchAtStep) hitch->transform().SetParent(&car->transform());
      world.GetSystem<PhysicsWorld>().FixedStep(0.02f);
      float t = 0.02f * static_cast<float>(step);
      ASSERT_NEAR(car->transform().Position().x, 10 * t, 1e-3f) << c.name << " step " << step;
      Vector3 p = trailer->transform().Position();
      ASSERT_NEAR(p.x, 0.0f, 1e-3f) << c.name << " step " << step;
      ASSERT_NEAR(p.z, -4 + 5 * t, 1e-3f) << c.name << " step " << step;
      ASSERT_NEAR(Vector3::Distance(p, trailer->Position()), 0.0f, 1e-4f);
    }
    EXPECT_NEAR(trailer->Velocity().z, 5.0f, 1e-4f) << c.name;  // no teleport read from the parent's move
  }
}

TEST_F(PhysicsWorldTest, StillStaticCollidersWakeForEveryKindOfChange) {
  // A static box settles after its first step and is visited again only when something reports
  // a change; each case changes it in a way rays (triggers ignored) and a body dropped on it
  // must both see from the next step, and agree on.
  struct Case {
    const char* name;
    void (*change)(BoxCollider& box, GameObject& parent);
    Vector3 at;  // where the ray starts down and the body drops
    bool hits;   // the ray
    bool solid;  // the body lands
  };
  const Case cases[] = {
      {"moved", [](BoxCollider& b, GameObject&) { b.transform().SetPosition({20, 0, 0}); }, {20, 5, 0}, true, true},
      {"parent moved", [](BoxCollider&, GameObject& p) { p.transform().SetPosition({0, 0, 30}); }, {0, 5, 30}, true,
       true},
      {"re-parented", [](BoxCollider& b, GameObject&) { b.transform().SetParent(nullptr, false); }, {0, 5, 0}, true,
       true},
      {"scaled", [](BoxCollider& b, GameObject&) { b.transform().SetLocalScale({10, 1, 10}); }, {4, 5, -40}, true,
       true},
      {"layer", [](BoxCollider& b, GameObject&) { b.gameObject().SetLayer(2); }, {0, 5, -40}, false, true},
      {"size with SyncTransforms",
       [](BoxCollider& b, GameObject&) {
         b.size = {10, 1, 10};
         Physics::SyncTransforms();
       },
       {4, 5, -40}, true, true},
      {"center and size",
       [](BoxCollider& b, GameObject&) {
         b.center = {0, 0, 3};
         b.size = {2, 1, 2};
         b.SettingsChanged();
       },
       {0, 5, -37}, true, true},
      {"made a trigger",
       [](BoxCollider& b, GameObject&) {
         b.isTrigger = true;
         b.SettingsChanged();
       },
       {0, 5, -40}, false, false},
      // Not yet read: the simulation keeps it solid, and so do the queries.
      {"made a trigger, not told", [](BoxCollider& b, GameObject&) { b.isTrigger = true; }, {0, 5, -40}, true, true},
      {"disabled", [](BoxCollider& b, GameObject&) { b.SetEnabled(false); }, {0, 5, -40}, false, false},
  };
  for (const Case& c : cases) {
    World world;
    GameObject* parent = GameObject::Create("Block");
    parent->transform().SetPosition({0, 0, -40});
    GameObject* go = GameObject::Create("Kerb");
    go->transform().SetParent(&parent->transform(), false);
    auto& box = go->AddComponent<BoxCollider>();
    world.StepFrames(5);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, -40}, Vector3::down, hit)) << c.name;
    c.change(box, *parent);
    world.GetSystem<PhysicsWorld>().FixedStep(0.02f);
    EXPECT_EQ(Physics::Raycast(c.at, Vector3::down, hit, 10, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore),
              c.hits)
        << c.name;
    if (c.hits) {
      EXPECT_EQ(hit.collider, &box) << c.name;
      EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f) << c.name;
    }
    // Not DynamicBox: its SyncTransforms would read every collider again.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({c.at.x, 2, c.at.z});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    world.StepSeconds(1.5f);
    float y = crate->transform().Position().y;
    if (c.solid) {
      EXPECT_NEAR(y, 1.0f, 0.02f) << c.name;
    } else {
      EXPECT_LT(y, -1.0f) << c.name;
    }
  }
}

TEST_F(PhysicsWorldTest, ThousandsOfStaticCollidersStillCollide) {
  // Static colliders live outside Bullet's object list; bodies must still land on them and rays,
  // sweeps and overlaps must still find them.
  World world;
  for (int i = 0; i < 2000; ++i) {
    GameObject* go = GameObject::Create("Tile");
    go->transform().SetPosition({static_cast<float>(i % 50) * 2, -0.5f, static_cast<float>(i / 50) * 2});
    go->AddComponent<BoxCollider>().size = {2, 1, 2};
  }
  Rigidbody& rb = DynamicBox({30, 3, 40});
  world.StepSeconds(3);
  EXPECT_NEAR(rb.transform().Position().y, 0.5f, 0.02f);
  EXPECT_TRUE(rb.IsSleeping());
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({61, 5, 21}, 0.5f, Vector3::down, hit, 10));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_EQ(Physics::OverlapSphere({60, -0.5f, 20}, 0.3f).size(), 1u);
  // A destroyed tile leaves a hole the body drops through once woken.
  for (Collider* c : Physics::OverlapSphere({30, -0.5f, 40}, 0.4f)) Destroy(&c->gameObject());
  world.StepFrames(1);
  rb.WakeUp();
  world.StepSeconds(1);
  EXPECT_LT(rb.transform().Position().y, -1.0f);
}

TEST_F(PhysicsWorldTest, RemovingMostStaticCollidersKeepsTheRestInJoiningOrder) {
  // A district unloads: settled, just-moved and just-added boxes leave in one frame, in any
  // order. The rest keep colliding and keep their joining order (the order navigation bakes
  // their triangles in).
  World world;
  std::vector<BoxCollider*> boxes;
  auto add = [&](int i) {
    GameObject* go = GameObject::Create("Kerb");
    go->transform().SetPosition({static_cast<float>(i) * 2, 0, 0});
    boxes.push_back(&go->AddComponent<BoxCollider>());
  };
  for (int i = 0; i < 240; ++i) add(i);
  world.StepFrames(2);
  for (int i = 0; i < 120; ++i) boxes[static_cast<size_t>(i)]->transform().Translate({0, 0, 0.5f});  // queued
  for (int i = 240; i < 300; ++i) add(i);                                                        // awake
  auto kept = [](int i) { return i % 3 == 1; };
  for (int i = 299; i >= 0; i -= 2)
    if (!kept(i)) boxes[static_cast<size_t>(i)]->SetEnabled(false);
  for (int i = 0; i < 300; i += 2)
    if (!kept(i)) Destroy(&boxes[static_cast<size_t>(i)]->gameObject());
  world.Step();

  auto& physics = world.GetSystem<PhysicsWorld>();
  for (int i = 0; i < 300; ++i) {
    float z = i < 120 ? 0.5f : 0.0f;
    RaycastHit hit;
    bool found = Physics::Raycast({static_cast<float>(i) * 2, 5, z}, Vector3::down, hit, 10);
    ASSERT_EQ(found, kept(i)) << i;
  }
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  physics.CollectStaticGeometry(vertices, triangles, ~0);
  ASSERT_EQ(vertices.size(), 100u * 8);
  for (size_t b = 1; b < 100; ++b) EXPECT_LT(vertices[(b - 1) * 8].x, vertices[b * 8].x) << b;
  // One of them back joins last.
  boxes[3]->SetEnabled(true);
  world.Step();
  vertices.clear();
  physics.CollectStaticGeometry(vertices, triangles, ~0);
  ASSERT_EQ(vertices.size(), 101u * 8);
  EXPECT_FLOAT_EQ(vertices[100 * 8].x, 3 * 2 - 0.5f);
  EXPECT_TRUE(Physics::Raycast({6, 5, 0.5f}, Vector3::down, 10));
}

TEST_F(PhysicsWorldTest, SameSceneTwiceGivesIdenticalPoses) {
  auto run = [] {
    World world;
    Ground();
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < 12; ++i)
      boxes.push_back(&DynamicBox({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.1f * static_cast<float>(i % 2)}));
    world.StepSeconds(5);
    std::vector<float> out;
    for (auto* b : boxes) {
      Vector3 p = b->transform().Position();
      Quaternion q = b->transform().Rotation();
      out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
