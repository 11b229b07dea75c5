// Trigger and collision reports after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collision.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::DynamicBox;
using testing::Ground;

class ContactTest : public testing::PhysicsTest {};

// Counts each callback it gets, so a test can step the world and then compare the totals. It hears
// contacts of its own object's colliders and, when placed on a body's object, those of the body's
// child colliders too.
class Recorder : public Behaviour {
 public:
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  Collider* lastOther = nullptr;
  // A copy, because the collision passed in is valid during the callback only. The contact points
  // and vectors stay readable afterwards; the collider and body pointers are still only as good as
  // the objects they point to.
  Collision enter;
  bool destroyOtherOnEnter = false;

  void OnTriggerEnter(Collider& other) override {
    ++triggerEnter;
    lastOther = &other;
  }
  void OnTriggerStay(Collider&) override { ++triggerStay; }
  void OnTriggerExit(Collider& other) override {
    ++triggerExit;
    lastOther = &other;
  }
  void OnCollisionEnter(const Collision& c) override {
    ++collisionEnter;
    enter = c;
    if (destroyOtherOnEnter) engine::Destroy(c.gameObject());
  }
  void OnCollisionStay(const Collision&) override { ++collisionStay; }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
};

// A static trigger cube centred on `at`. Its fields are set after the collider has joined the
// world, which needs no SettingsChanged() because a new collider is read at the next step.
BoxCollider& Zone(const Vector3& at, float size = 2) {
  GameObject* go = GameObject::Create("Zone");
  go->transform().SetPosition(at);
  auto& box = go->AddComponent<BoxCollider>();
  box.size = {size, size, size};
  box.isTrigger = true;
  return box;
}

TEST_F(ContactTest, BodyPassingThroughATriggerEntersAndLeavesOnce) {
  World world;
  BoxCollider& zone = Zone({0, 5, 0});
  auto& zoneLog = zone.gameObject().AddComponent<Recorder>();
  Rigidbody& box = DynamicBox({0, 9, 0}, {0.5f, 0.5f, 0.5f});
  auto& boxLog = box.gameObject().AddComponent<Recorder>();
  // Two seconds of free fall cover about 19.6 m, so the box goes from 9 to about -10.6, right
  // through the zone between 4 and 6.
  world.StepSeconds(2);
  EXPECT_LT(box.transform().Position().y, 0.0f);
  for (Recorder* r : {&zoneLog, &boxLog}) {
    EXPECT_EQ(r->triggerEnter, 1);
    EXPECT_EQ(r->triggerExit, 1);
    EXPECT_GT(r->triggerStay, 3);
    EXPECT_EQ(r->collisionEnter, 0);
  }
  EXPECT_EQ(zoneLog.lastOther, box.GetComponent<BoxCollider>());
  EXPECT_EQ(boxLog.lastOther, &zone);
}

// Contacts go only to the behaviours that handle them, found however they were made: through an
// inherited override, untyped, or added to an object while its pair stays.
TEST_F(ContactTest, EachHandlerReachesTheBehavioursThatTakeIt) {
  struct Enters : Behaviour {
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
  };
  struct StaysToo : Enters {
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
  };
  struct Quiet : Behaviour {};
  World world;
  BoxCollider& zone = Zone({0, 5, 0});
  zone.gameObject().AddComponent<Quiet>();
  auto& zoneEnters = zone.gameObject().AddComponent<Enters>();
  Rigidbody& box = DynamicBox({0, 9, 0}, {0.5f, 0.5f, 0.5f});
  auto& boxStays = box.gameObject().AddComponent<StaysToo>();
  // Handed over as a plain Component, so the callbacks it handles have to be found without its
  // static type.
  auto& untyped = static_cast<Recorder&>(box.gameObject().AttachComponent(std::unique_ptr<Component>(new Recorder())));
  EXPECT_FALSE(zoneEnters.TakesContact(ContactCallback::TriggerStay));
  EXPECT_TRUE(boxStays.TakesContact(ContactCallback::TriggerEnter));
  EXPECT_TRUE(untyped.TakesContact(ContactCallback::CollisionExit));
  StaysToo* late = nullptr;
  for (int i = 0; i < 120 && !late; ++i) {
    world.Step();
    // Added once the enter has been delivered and while the pair still touches, so this behaviour
    // can only count stays from here on. That shows the receivers are gathered anew for each
    // delivery.
    if (zoneEnters.enters == 1) late = &zone.gameObject().AddComponent<StaysToo>();
  }
  ASSERT_NE(late, nullptr);
  world.StepSeconds(2);
  EXPECT_EQ(zoneEnters.enters, 1);
  EXPECT_EQ(boxStays.enters, 1);
  EXPECT_GT(boxStays.stays, 3);
  EXPECT_EQ(untyped.triggerEnter, 1);
  EXPECT_EQ(untyped.triggerExit, 1);
  // Both behaviours sit on the same object, so each stay must reach both or neither.
  EXPECT_EQ(untyped.triggerStay, boxStays.stays);
  EXPECT_GT(late->stays, 0);
}

TEST_F(ContactTest, LeavingAZoneByDestructionOrDisablingReportsExit) {
  enum class End { DestroyBody, DestroyZone, DisableZone, DeactivateBody };
  for (End end : {End::DestroyBody, End::DestroyZone, End::DisableZone, End::DeactivateBody}) {
    World world;
    BoxCollider& zone = Zone({0, 0, 0}, 4);
    auto& zoneLog = zone.gameObject().AddComponent<Recorder>();
    Rigidbody& box = DynamicBox({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Without gravity the box rests inside the zone, so nothing but the chosen ending can break
    // the pair.
    box.useGravity = false;
    auto& boxLog = box.gameObject().AddComponent<Recorder>();
    world.StepFrames(5);
    ASSERT_EQ(zoneLog.triggerEnter, 1);
    ASSERT_EQ(boxLog.triggerEnter, 1);
    // Two of the endings destroy a recorder, after which the plain references would dangle; these
    // become null instead.
    Ref<Recorder> zoneRef(zoneLog), boxRef(boxLog);
    switch (end) {
      case End::DestroyBody: engine::Destroy(&box.gameObject()); break;
      case End::DestroyZone: engine::Destroy(&zone.gameObject()); break;
      case End::DisableZone: zone.SetEnabled(false); break;
      case End::DeactivateBody: box.gameObject().SetActive(false); break;
    }
    // An exit caused between frames is held until the next step, so the counts are read only after
    // more frames have run.
    world.StepFrames(5);
    bool bodyGone = end == End::DestroyBody || end == End::DeactivateBody;
    // The side that went away hears nothing; the other hears one exit.
    Recorder* stays = bodyGone ? zoneRef.Get() : boxRef.Get();
    ASSERT_NE(stays, nullptr);
    EXPECT_EQ(stays->triggerExit, 1) << static_cast<int>(end);
    EXPECT_EQ(stays->triggerEnter, 1) << static_cast<int>(end);
    if (end == End::DisableZone) {
      EXPECT_EQ(zoneLog.triggerExit, 1);  // its object is still active
    }
  }
}

TEST_F(ContactTest, TearingDownTheWorldCallsNoHandlers) {
  // Static because a local struct cannot use the function's ordinary locals, and because the count
  // must outlive the world. It is set to zero below in case the test runs more than once in a
  // process.
  static int exits = 0;
  struct Counter : Behaviour {
    void OnTriggerExit(Collider&) override { ++exits; }
  };
  exits = 0;
  {
    // The inner scope destroys the world while the pair still touches. Exits that arise then are
    // only queued for a next step, which never comes, so the count stays at zero.
    World world;
    BoxCollider& zone = Zone({0, 0, 0}, 4);
    zone.gameObject().AddComponent<Counter>();
    Rigidbody& box = DynamicBox({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    box.useGravity = false;
    box.gameObject().AddComponent<Counter>();
    world.StepFrames(3);
  }
  EXPECT_EQ(exits, 0);
}

TEST_F(ContactTest, CollisionReportsImpactSpeedNormalAndImpulse) {
  World world;
  BoxCollider& ground = Ground();
  auto& groundLog = ground.gameObject().AddComponent<Recorder>();
  Rigidbody& ball = DynamicBox({0, 5, 0});
  auto& ballLog = ball.gameObject().AddComponent<Recorder>();
  world.StepSeconds(3);
  ASSERT_EQ(ballLog.collisionEnter, 1);
  EXPECT_EQ(groundLog.collisionEnter, 1);
  EXPECT_GT(ballLog.collisionStay, 10);
  const Collision& c = ballLog.enter;
  EXPECT_EQ(c.collider(), &ground);
  EXPECT_EQ(c.gameObject(), &ground.gameObject());
  EXPECT_EQ(c.rigidbody(), nullptr);
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
  // The point lies midway between the two surfaces. The fall of 4.5 m ends at about 9.4 m/s, or
  // 0.19 m in a step of 0.02 s, so the point may be up to about 0.09 below the ground's top.
  EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.15f);  // first contact is a step deep
  EXPECT_GT(c.impulse().y, 0.0f);
  EXPECT_NEAR(groundLog.enter.GetContact(0).normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(groundLog.enter.rigidbody(), &ball);
  // Both sides get the same vector with opposite signs, so the lengths must agree.
  EXPECT_NEAR(c.relativeVelocity().magnitude(), groundLog.enter.relativeVelocity().magnitude(), 1e-5f);
  EXPECT_GT(c.relativeVelocity().y, 0.0f);  // the ground comes up at the ball
}

TEST_F(ContactTest, RelativeSpeedMatchesTheSpeedBeforeImpact) {
  World world;
  Ground();
  Rigidbody& ball = DynamicBox({0, 5, 0});
  struct Watch : Recorder {
    float before = 0, atImpact = 0, reported = 0;
    // Sampled ahead of the physics step, since by the time the enter handler runs the solver has
    // already stopped the body and its velocity no longer shows the impact.
    void FixedUpdate() override { before = GetComponent<Rigidbody>()->Velocity().magnitude(); }
    void OnCollisionEnter(const Collision& c) override {
      // Keeps the first impact only; a later small bounce would otherwise replace it.
      if (reported != 0) return;
      reported = c.relativeVelocity().magnitude();
      atImpact = before;
    }
  };
  auto& watch = ball.gameObject().AddComponent<Watch>();
  world.StepSeconds(2);
  // The speed the body had going into the step of impact, within 1 %.
  ASSERT_GT(watch.atImpact, 5.0f);
  // One 0.02 s step of gravity adds about 0.2 m/s, roughly 2 % of the impact speed, so this
  // tolerance also tells a velocity taken before the step from one that already includes its
  // gravity.
  EXPECT_NEAR(watch.reported, watch.atImpact, watch.atImpact * 0.01f);
  // And about what a 4.5 m fall gives.
  EXPECT_NEAR(watch.reported, std::sqrt(2 * 9.81f * 4.5f), 0.3f);
  EXPECT_LT(ball.Velocity().magnitude(), 0.1f);
}

TEST_F(ContactTest, BouncinessFollowsTheMaterials) {
  World world;
  PhysicMaterial bouncy;
  bouncy.bounciness = 0.8f;
  // With the larger value winning, the ground's default material cannot lower the 0.8.
  bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
  BoxCollider& ground = Ground();
  (void)ground;
  Rigidbody& ball = DynamicBox({0, 3, 0});
  // The collider holds a bare pointer, so the material has to live for as long as the world is
  // stepped.
  ball.GetComponent<BoxCollider>()->sharedMaterial = &bouncy;
  float highest = 0;
  bool landed = false;
  for (int i = 0; i < 150; ++i) {
    world.GetSystem<PhysicsWorld>().FixedStep(0.02f);
    float y = ball.transform().Position().y;
    // Upward speed marks the rebound. Heights count only from then on, or the starting height of 3
    // would pass the check by itself.
    if (ball.Velocity().y > 0.5f) landed = true;
    if (landed) highest = std::max(highest, y);
  }
  EXPECT_TRUE(landed);
  // The box falls 2.5 m and keeps 0.8 of its speed, so it should rise about 0.64 * 2.5 = 1.6 m,
  // which puts its centre near 2.1.
  EXPECT_GT(highest, 1.5f);
}

TEST_F(ContactTest, HandlerMayDestroyTheOtherObject) {
  World world;
  Rigidbody& a = DynamicBox({0, 0.5f, 0});
  // Kinematic, so it hangs in place without a ground and the other box lands on it.
  a.isKinematic = true;
  Rigidbody& b = DynamicBox({0, 3, 0});
  auto& aLog = a.gameObject().AddComponent<Recorder>();
  aLog.destroyOtherOnEnter = true;
  Ref<Rigidbody> bRef(b);
  world.StepSeconds(2);
  EXPECT_FALSE(bRef);
  EXPECT_GE(aLog.collisionEnter, 1);
  EXPECT_EQ(aLog.collisionExit, 1);  // the box that was destroyed
}

// All three boxes start inside the zone, so their enter events wait in one batch while the first
// handler is already destroying objects. Each pair is looked up again before it is delivered,
// which is what lets the rest of the batch carry on.
TEST_F(ContactTest, ImmediateDestructionInsideAHandlerIsSafe) {
  struct Shredder : Behaviour {
    int eaten = 0;
    void OnTriggerEnter(Collider& other) override {
      ++eaten;
      engine::DestroyImmediate(&other.gameObject());
    }
  };
  World world;
  BoxCollider& zone = Zone({0, 0, 0}, 4);
  auto& shredder = zone.gameObject().AddComponent<Shredder>();
  for (int i = 0; i < 3; ++i) {
    // The centres are at -0.3, 0 and 0.3 and the boxes are 0.2 wide, which leaves gaps of 0.1, so
    // they touch the zone but not each other.
    Rigidbody& box = DynamicBox({static_cast<float>(i) * 0.3f - 0.3f, 0, 0}, {0.2f, 0.2f, 0.2f});
    box.useGravity = false;
    box.gameObject().AddComponent<Recorder>();
  }
  world.StepFrames(5);
  EXPECT_EQ(shredder.eaten, 3);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 0u);
}

TEST_F(ContactTest, ChildColliderReportsToItsBodyObject) {
  World world;
  Ground();
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition({0, 2, 0});
  auto& rb = car->AddComponent<Rigidbody>();
  (void)rb;
  // The car's own object has no collider; this recorder is reached only because the bumper's
  // collider belongs to the car's body.
  auto& carLog = car->AddComponent<Recorder>();
  GameObject* bumper = GameObject::Create("Bumper");
  bumper->transform().SetParent(&car->transform(), false);
  auto& bumperBox = bumper->AddComponent<BoxCollider>();
  auto& bumperLog = bumper->AddComponent<Recorder>();
  world.StepSeconds(2);
  EXPECT_EQ(carLog.collisionEnter, 1);
  EXPECT_EQ(bumperLog.collisionEnter, 1);
  // The body's object is told which of its colliders was hit, here the child's.
  EXPECT_EQ(carLog.enter.thisCollider(), &bumperBox);
}

}  // namespace
}  // namespace engine
