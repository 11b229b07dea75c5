/*
 * Drives a CharacterController through small scenes of static boxes and checks where it ends up
 * and what its moves reported. Each scene declares its World before any object is created; most
 * then add boxes and a player, set the Walker's speed and step the world. The Walker turns that
 * speed into one SimpleMove per physics step and gathers the flags and hits for the checks. Since
 * a World lives only as long as its scope, the cases of a loop share no objects. Expected
 * positions include the skinWidth gap between capsule and surface.
 */
#include "engine/character/character_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/character/register_character.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

// Walks the controller at a fixed speed every physics step and keeps what the moves reported.
class Walker : public Behaviour {
 public:
  // Left unset by tests in which only gravity should act.
  Vector3 speed;
  CollisionFlags seen = CollisionFlags::None;
  std::vector<ControllerColliderHit> hits;
  void FixedUpdate() override {
    auto* cc = GetComponent<CharacterController>();
    cc->SimpleMove(speed);
    // The next move replaces the controller's flags, so they are gathered here; a side touch from
    // an earlier step then survives to the end of the run.
    seen |= cc->collisionFlags();
  }
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

// Counts entries instead of keeping a bool, so a trigger that fires twice during one crossing is
// caught.
class Toucher : public Behaviour {
 public:
  int entered = 0;
  void OnTriggerEnter(Collider&) override { ++entered; }
};

class CharacterControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAssetLoaders();
    RegisterPhysicsTypes(TypeRegistry::Global());
    RegisterCharacterTypes(TypeRegistry::Global());
    Application::SetDataPath(testing::DataPath());
    // Drops assets loaded by earlier tests, so the order of tests does not matter.
    Resources::UnloadAll();
  }

  // A static box with its centre and full size.
  static BoxCollider& Box(const char* name, const Vector3& position, const Vector3& size,
                          const Quaternion& rotation = Quaternion::identity) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPositionAndRotation(position, rotation);
    auto& box = go->AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  // Centred half its thickness below zero, so the top face lies at y = 0 and heights in the tests
  // read as heights above ground.
  static BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

  // A 2 m, 0.5 m radius character standing with its feet at `feet`.
  static CharacterController& Player(const Vector3& feet, float stepOffset = 0.4f) {
    GameObject* go = GameObject::Create("Player");
    go->transform().SetPosition(feet);
    auto& cc = go->AddComponent<CharacterController>();
    // Half the default height of 2, which puts the object's position at the feet: the capsule
    // spans y to y + 2.
    cc.center = {0, 1, 0};
    cc.stepOffset = stepOffset;
    // Added even for characters that stand still, because gravity reaches the controller only
    // through the Walker's SimpleMove.
    go->AddComponent<Walker>();
    return cc;
  }
  // Needs a controller made by Player, since the Walker is dereferenced unchecked.
  static Walker& WalkerOf(CharacterController& cc) { return *cc.GetComponent<Walker>(); }
};

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndStandsThere) {
  World world;
  Ground();
  auto& cc = Player({0, 3, 0});
  // Under ordinary gravity, 0.3 s of falling covers about 0.44 m of the 3 m and reaches almost 3
  // m/s, so the character is clearly still in the air. The whole drop takes about 0.8 s, which
  // leaves the second stretch time to settle.
  world.StepSeconds(0.3f);
  EXPECT_FALSE(cc.isGrounded());
  EXPECT_LT(cc.velocity().y, -1.0f);
  world.StepSeconds(1.5f);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_TRUE(HasFlag(cc.collisionFlags(), CollisionFlags::Below));
  EXPECT_NEAR(cc.transform().Position().y, cc.skinWidth, 0.01f);
  EXPECT_NEAR(cc.groundNormal().y, 1.0f, 1e-3f);
  EXPECT_NEAR(cc.velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
  World world;
  Ground();
  auto& wall = Box("Wall", {2, 1.5f, 0}, {1, 3, 40});  // face at x = 1.5
  auto& cc = Player({0, 0, 0});
  WalkerOf(cc).speed = {2, 0, 2};
  world.StepSeconds(3);
  Vector3 p = cc.transform().Position();
  // The centre stops at 1.5 - 0.5 - 0.08 = 0.92.
  EXPECT_NEAR(p.x, 1.5f - cc.radius - cc.skinWidth, 0.01f);
  // Unhindered, 2 m/s for 3 s gives 6 m; the bound leaves room for a small loss.
  EXPECT_GT(p.z, 5.0f);  // kept its speed along the wall
  EXPECT_NEAR(p.y, cc.skinWidth, 0.01f);
  EXPECT_TRUE(HasFlag(cc.collisionFlags(), CollisionFlags::Sides));
  EXPECT_TRUE(cc.isGrounded());

  // The object's behaviours heard of the wall, with the move that met it.
  const auto& hits = WalkerOf(cc).hits;
  // Other colliders can be in the list too, so the wall is found by address; the first match is
  // its earliest contact.
  auto it = std::find_if(hits.begin(), hits.end(), [&](const ControllerColliderHit& h) { return h.collider == &wall; });
  ASSERT_NE(it, hits.end());
  EXPECT_EQ(it->controller, &cc);
  EXPECT_EQ(it->gameObject(), &wall.gameObject());
  // The normal points out of the wall towards the character, against the x part of the motion.
  EXPECT_NEAR(it->normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(it->point.x, 1.5f, 0.01f);
  EXPECT_GT(it->moveDirection.x, 0.0f);
  EXPECT_GE(it->moveLength, 0.0f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToStepOffset) {
  struct Case {
    float step;
    bool climbs;
  } cases[] = {{0.3f, true}, {0.6f, false}};
  // The two heights lie on either side of the 0.4 stepOffset given to the player.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    World world;
    Ground();
    Box("Step", {4, c.step * 0.5f, 0}, {4, c.step, 10});  // x from 2 to 6
    auto& cc = Player({0, 0, 0}, 0.4f);
    WalkerOf(cc).speed = {2, 0, 0};
    // At most 5 m are walked, so a character that climbed is still on the step, which ends at x =
    // 6.
    world.StepSeconds(2.5f);
    Vector3 p = cc.transform().Position();
    if (c.climbs) {
      EXPECT_GT(p.x, 3.0f);
      EXPECT_NEAR(p.y, c.step + cc.skinWidth, 0.01f);
    } else {
      // Stopped short of the step (the round bottom meets its edge a little nearer).
      EXPECT_LT(p.x, 2 - cc.radius);
      // With the 0.01 tolerance the centre must lie between 1.41 and 1.5.
      EXPECT_GT(p.x, 2 - cc.radius - cc.skinWidth - 0.01f);
      EXPECT_NEAR(p.y, cc.skinWidth, 0.01f);
      // Asks the gathered flags, as the last move alone need not have touched the side.
      EXPECT_TRUE(HasFlag(WalkerOf(cc).seen, CollisionFlags::Sides));
    }
    EXPECT_TRUE(cc.isGrounded());
  }
}

TEST_F(CharacterControllerTest, KeepsToTheGroundDownStepsButFallsOffLedges) {
  struct Case {
    float drop;
    bool staysGrounded;
  } cases[] = {{0.3f, true}, {1.0f, false}};
  // A drop of 0.3 is within the 0.4 stepOffset and must be followed down; a drop of 1.0 is beyond
  // it and must become a fall.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    World world;
    Box("Low ground", {0, -c.drop - 0.5f, 0}, {200, 1, 200});
    Box("Ledge", {-4, -c.drop * 0.5f, 0}, {8, c.drop, 10});  // top at 0, edge at x = 0
    auto& cc = Player({-1, 0, 0}, 0.4f);
    // Settles at zero speed first, so that losing the ground later can only come from the ledge.
    world.StepSeconds(0.2f);
    ASSERT_TRUE(cc.isGrounded());
    WalkerOf(cc).speed = {2, 0, 0};
    bool alwaysGrounded = true;
    for (int i = 0; i < 60; ++i) {
      world.Step();
      // Checked after each step because a character that fell may have landed again by the end of
      // the loop.
      alwaysGrounded = alwaysGrounded && cc.isGrounded();
    }
    // Proves the edge at x = 0 was passed by more than the radius; otherwise standing on the ledge
    // would count as staying grounded.
    EXPECT_GT(cc.transform().Position().x, 1.0f);
    EXPECT_EQ(alwaysGrounded, c.staysGrounded);
  }
}

TEST_F(CharacterControllerTest, AJumpStopsAtTheCeiling) {
  World world;
  Ground();
  Box("Ceiling", {0, 3.5f, 0}, {10, 1, 10});  // underside at 3
  auto& cc = Player({0, 0, 0});
  world.StepSeconds(0.2f);
  // The head starts near 2.08 and may rise to 2.92, so only about 0.84 m of the requested 2 m
  // fits.
  CollisionFlags flags = cc.Move({0, 2, 0});
  // Compared for equality, not with HasFlag, so a leftover ground or side contact fails too.
  EXPECT_EQ(flags, CollisionFlags::Above);
  EXPECT_FALSE(cc.isGrounded());
  EXPECT_NEAR(cc.transform().Position().y + cc.height, 3 - cc.skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, WalksUpSlopesOnlyWithinTheLimit) {
  struct Case {
    float angle;
    bool climbs;
  } cases[] = {{30, true}, {60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    World world;
    Ground();
    // A 1 m thick ramp whose top face starts at (2, 0, 0) and rises towards +x.
    Quaternion rot = Quaternion::AngleAxis(c.angle, Vector3::forward);
    // Turns the ramp the other way if its top face leans away from the walker, so the scene does
    // not depend on the sign convention of rotations.
    if ((rot * Vector3::up).x > 0) rot = Quaternion::AngleAxis(-c.angle, Vector3::forward);
    // Half the 20 m length up the slope from the foot; the box centre then lies half the thickness
    // beneath the face.
    Vector3 topCentre = Vector3(2, 0, 0) + (rot * Vector3::right) * 10;
    Box("Ramp", topCentre - (rot * Vector3::up) * 0.5f, {20, 1, 10}, rot);
    auto& cc = Player({0, 0, 0}, 0.4f);
    cc.slopeLimit = 45;
    WalkerOf(cc).speed = {2, 0, 0};
    // Of the 6 m walked, about 4 m fall on the ramp: 4 × sin 30° is 2 m of rise, above the 1.5 m
    // bound.
    world.StepSeconds(3);
    Vector3 p = cc.transform().Position();
    if (c.climbs) {
      EXPECT_GT(p.y, 1.5f);
      EXPECT_TRUE(cc.isGrounded());
    } else {
      // Allows a slight lift at the foot but less than stepOffset, so stepping up onto the steep
      // face would fail.
      EXPECT_LT(p.y, 0.25f);
      EXPECT_LT(p.x, 2.0f);
    }
  }
}

TEST_F(CharacterControllerTest, OthersSeeTheCapsuleButItsMovesDoNot) {
  World world;
  Ground();
  GameObject* zone = GameObject::Create("Zone");
  zone->transform().SetPosition({3, 1, 0});
  auto& box = zone->AddComponent<BoxCollider>();
  box.size = {1, 2, 4};
  box.isTrigger = true;
  auto& toucher = zone->AddComponent<Toucher>();
  auto& cc = Player({0, 0, 0});
  world.StepSeconds(0.2f);

  RaycastHit hit;
  // The ray runs at mid-height, where the capsule's side is one radius from its axis.
  ASSERT_TRUE(Physics::Raycast({-5, 1, 0}, Vector3::right, hit, 10));
  EXPECT_EQ(hit.collider, &cc);
  EXPECT_NEAR(hit.point.x, -cc.radius, 0.01f);

  WalkerOf(cc).speed = {2, 0, 0};
  world.StepSeconds(2);
  EXPECT_GT(cc.transform().Position().x, 3.5f);  // walked through the trigger
  EXPECT_EQ(toucher.entered, 1);

  cc.detectCollisions = false;
  // Steps the world so that the changed field takes effect before the next ray.
  world.StepSeconds(0.1f);
  Vector3 p = cc.transform().Position();
  EXPECT_FALSE(Physics::Raycast(p + Vector3(-5, 1, 0), Vector3::right, hit, 10) && hit.collider == &cc);
}

TEST_F(CharacterControllerTest, BadInputIsLoggedOnceAndIgnored) {
  World world;
  Ground();
  auto& cc = Player({0, 0, 0});
  world.StepSeconds(0.5f);
  Vector3 before = cc.transform().Position();
  // Created after settling, so only messages from the bad input are counted.
  LogCapture log;
  float nan = std::numeric_limits<float>::quiet_NaN();
  cc.Move({nan, 0, 0});
  // Bad in another component, yet it must not log a second time.
  cc.Move({0, nan, 0});
  EXPECT_EQ(log.Count(LogType::Error, "not finite"), 1);
  EXPECT_EQ(cc.transform().Position(), before);

  cc.radius = -1;
  cc.height = 0;
  // Many steps run with a single message per field expected, which holds because the bad values
  // are replaced by the last good ones, here the defaults.
  world.StepSeconds(0.5f);
  EXPECT_EQ(log.Count(LogType::Error, "radius"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "height"), 1);
  EXPECT_FLOAT_EQ(cc.radius, 0.5f);
  EXPECT_FLOAT_EQ(cc.height, 2.0f);
  EXPECT_TRUE(cc.isGrounded());
}

// Two runs of the same walk over a wall, a step and a drop end in the same place, frame by frame.
TEST_F(CharacterControllerTest, SameRunSameResult) {
  // Builds and destroys its own World, so the second run inherits nothing from the first.
  auto run = [] {
    World world;
    Ground();
    Box("Wall", {2, 1.5f, 0}, {1, 3, 6});
    Box("Step", {0, 0.15f, 5}, {6, 0.3f, 2});
    auto& cc = Player({0, 2, 0});
    WalkerOf(cc).speed = {1.5f, 0, 2};
    std::vector<Vector3> path;
    for (int i = 0; i < 200; ++i) {
      world.Step();
      path.push_back(cc.transform().Position());
    }
    return path;
  };
  std::vector<Vector3> a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    // Exact equality on purpose: a tolerance would hide small differences that grow over a longer
    // run.
    ASSERT_EQ(a[i].x, b[i].x) << i;
    ASSERT_EQ(a[i].y, b[i].y) << i;
    ASSERT_EQ(a[i].z, b[i].z) << i;
  }
  // Guards against two equal runs in which the character never got as far as the step.
  EXPECT_GT(a.back().z, 5.0f);
}

}  // namespace
}  // namespace engine
