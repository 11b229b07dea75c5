/*
 * Checks joints by simulation: a test builds a world and a body, joins it, steps for a while and
 * compares the resulting pose or speed with a figure known beforehand. Several tests then alter
 * the settings of the live joint and step again, so they also cover changes reaching an existing
 * constraint. The last test deals with records instead and takes no steps.
 */
#include "engine/physics/joint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/debug.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_test_scene.h"
#include "engine/reflect/json_fields.h"

namespace engine {
namespace {

using testing::DynamicBox;

class JointTest : public testing::PhysicsTest {};

// Counts break messages and keeps the latest force, so a test can tell a single break from a
// repeated one. Handlers ties the message name to the method.
class BreakListener : public Behaviour {
 public:
  int breaks = 0;
  float force = 0;
  void OnJointBreak(float f) {
    ++breaks;
    force = f;
  }
  static void Handlers(HandlerTable& h) { h("OnJointBreak", &BreakListener::OnJointBreak); }
};

TEST_F(JointTest, HingeSwingsAboutItsAnchorAndStopsAtItsLimit) {
  World world;
  Rigidbody& lid = DynamicBox({0.5f, 2, 0}, {1, 0.1f, 1}, 2);
  auto& hinge = lid.gameObject().AddComponent<HingeJoint>();
  // Half the box's width left of its centre at x = 0.5, which puts the hinge line at x = 0, y = 2.
  hinge.anchor = {-0.5f, 0, 0};
  hinge.axis = {0, 0, 1};
  hinge.useLimits = true;
  hinge.limits.min = -30;
  hinge.limits.max = 30;
  world.StepSeconds(3);
  // The free edge fell until the limit: 30 degrees down, the hinge edge where it was.
  Vector3 hingeEdge = lid.transform().TransformPoint({-0.5f, 0, 0});
  EXPECT_NEAR(hingeEdge.x, 0.0f, 0.01f);
  EXPECT_NEAR(hingeEdge.y, 2.0f, 0.01f);
  Vector3 right = lid.transform().Right();
  // A lid tilted down by 30 degrees has right.y = -0.5, and asin(0.5) brings back 30.
  float down = std::asin(-right.y) * Mathf::Rad2Deg;
  EXPECT_NEAR(down, 30.0f, 1.5f);
  EXPECT_NEAR(std::fabs(hinge.angle()), 30.0f, 1.5f);
  // With the limit lifted on the live hinge, the lid must swing well past its old stop.
  hinge.useLimits = false;
  world.StepSeconds(2);
  EXPECT_GT(std::asin(-lid.transform().Right().y) * Mathf::Rad2Deg, 45.0f);
}

TEST_F(JointTest, FixedJointHoldsABodyToTheWorldAndToAnother) {
  World world;
  Rigidbody& a = DynamicBox({0, 5, 0});
  a.gameObject().AddComponent<FixedJoint>();
  Rigidbody& b = DynamicBox({1.5f, 5, 0});
  auto& weld = b.gameObject().AddComponent<FixedJoint>();
  // The first box has no connected body and hangs on the world; this one hangs on the first. Its
  // height error includes that of the first, hence the wider tolerance below.
  weld.connectedBody = &a;
  world.StepSeconds(2);
  EXPECT_NEAR(a.transform().Position().y, 5.0f, 0.02f);
  EXPECT_NEAR(b.transform().Position().y, 5.0f, 0.05f);
  EXPECT_NEAR(Vector3::Distance(a.transform().Position(), b.transform().Position()), 1.5f, 0.01f);
}

TEST_F(JointTest, ConfigurableJointSpringSagsByWeightOverStiffness) {
  World world;
  Rigidbody& body = DynamicBox({0, 3, 0}, {0.5f, 0.5f, 0.5f}, 10);
  auto& joint = body.gameObject().AddComponent<ConfigurableJoint>();
  joint.xMotion = joint.zMotion = ConfigurableJointMotion::Locked;
  joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = ConfigurableJointMotion::Locked;
  joint.yMotion = ConfigurableJointMotion::Limited;
  // The limit of 1 m lies far beyond the expected sag, so the drive alone carries the weight.
  joint.linearLimit.limit = 1;
  joint.yDrive.positionSpring = 2000;
  joint.yDrive.positionDamper = 200;
  // A sideways push that the locked x and z axes have to absorb.
  body.SetVelocity({0.5f, 0, 0.5f});
  world.StepSeconds(4);
  float sag = 3 - body.transform().Position().y;
  // Weight over stiffness is 98.1 / 2000, about 0.049 m, and the tolerance is 2 percent of that,
  // roughly 1 mm.
  EXPECT_NEAR(sag, 10 * 9.81f / 2000, 0.049f * 0.02f);
  EXPECT_NEAR(body.transform().Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(body.transform().Position().z, 0.0f, 0.01f);
}

TEST_F(JointTest, JointWaitsForItsBodyAndSurvivesItsRemoval) {
  World world;
  GameObject* go = GameObject::Create("Late body");
  go->transform().SetPosition({0, 5, 0});
  go->AddComponent<BoxCollider>();
  // The joint is added before there is a Rigidbody, so the first frames run with nothing to hold.
  go->AddComponent<FixedJoint>();
  world.StepFrames(3);
  auto& rb = go->AddComponent<Rigidbody>();
  world.StepSeconds(1);
  // A body that the joint failed to pick up would have fallen about 4.9 m in this second.
  EXPECT_NEAR(go->transform().Position().y, 5.0f, 0.02f);
  engine::Destroy(&rb);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(go->transform().Position().y, 5.0f, 0.02f);  // a static collider now
}

TEST_F(JointTest, ConfigurableAngularDriveTurnsTheBodyToItsTargetRotation) {
  World world;
  Rigidbody& body = DynamicBox({0, 3, 0});
  auto& joint = body.gameObject().AddComponent<ConfigurableJoint>();
  joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
  for (JointDrive* d : {&joint.angularXDrive, &joint.angularYZDrive}) {
    d->positionSpring = 50;
    d->positionDamper = 5;
  }
  // The body is not reset between targets, so each turn starts from the pose the last one reached.
  for (Vector3 euler : {Vector3{20, -35, 30}, Vector3{0, 60, 0}, Vector3{-50, 0, 10}}) {
    joint.targetRotation = Quaternion::Euler(euler);
    world.StepSeconds(3);
    // The joint's axes are the body's own here, so the target is the body's rotation.
    EXPECT_LT(Quaternion::Angle(body.transform().Rotation(), joint.targetRotation), 1.0f) << euler.x << " " << euler.y;
    EXPECT_NEAR(body.transform().Position().y, 3.0f, 0.01f);
  }
  // A target spin is kept up by the dampers.
  joint.angularXMotion = ConfigurableJointMotion::Free;
  joint.targetRotation = Quaternion::identity;
  joint.angularYZDrive = {};
  // Without a spring only the damper of 5 acts about x, and its torque vanishes once the spin
  // matches the target of 2 radians per second.
  joint.angularXDrive.positionSpring = 0;
  joint.targetAngularVelocity = {2, 0, 0};
  world.StepSeconds(2);
  EXPECT_NEAR(body.AngularVelocity().x, 2.0f, 0.1f);
}

TEST_F(JointTest, ConfigurableLinearDriveReachesItsTargetPositionAndVelocity) {
  World world;
  Rigidbody& body = DynamicBox({0, 3, 0});
  body.useGravity = false;
  auto& joint = body.gameObject().AddComponent<ConfigurableJoint>();
  joint.axis = {0, 0, 1};  // the joint's x is the world's z
  joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
  joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = ConfigurableJointMotion::Locked;
  joint.xDrive.positionSpring = 100;
  joint.xDrive.positionDamper = 20;
  joint.targetPosition = {0.5f, 0, 0};
  world.StepSeconds(3);
  EXPECT_NEAR(body.transform().Position().z, 0.5f, 0.01f);
  // Left at 100, the spring would balance the damper's pull 0.2 m past the target (20 * 1 / 100)
  // and the body would stop there.
  joint.xDrive.positionSpring = 0;
  joint.targetVelocity = {1, 0, 0};
  world.StepSeconds(1);
  EXPECT_NEAR(body.Velocity().z, 1.0f, 0.02f);
}

TEST_F(JointTest, HingeSpringSettlesAtItsTargetAngle) {
  World world;
  Rigidbody& door = DynamicBox({0.5f, 2, 0}, {1, 1, 0.1f}, 1);
  auto& hinge = door.gameObject().AddComponent<HingeJoint>();
  hinge.anchor = {-0.5f, 0, 0};
  // About a vertical axis gravity has no torque, so the door can settle on the target itself
  // without sagging.
  hinge.axis = {0, 1, 0};
  hinge.useSpring = true;
  hinge.spring = {20, 4, 60};
  // The second target lies across zero from the first, which tests both signs and a change on a
  // live hinge.
  for (float target : {60.0f, -45.0f}) {
    hinge.spring.targetPosition = target;
    world.StepSeconds(4);
    EXPECT_NEAR(hinge.angle(), target, 1.0f);
    // The angle between two rotations has no sign, so it is compared with the target's magnitude.
    EXPECT_NEAR(Quaternion::Angle(door.transform().Rotation(), Quaternion::identity), std::fabs(target), 1.0f);
    EXPECT_NEAR(hinge.velocity(), 0.0f, 1.0f);
  }
}

TEST_F(JointTest, JointBreaksUnderALoadBeyondItsLimitsAndHoldsBelow) {
  TypeRegistry::Global().Register<BreakListener>("BreakListener");
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // A 10 kg box hung half a metre off its joint: about 98 N and 49 N m on it.
  struct Case {
    // Each row leaves one limit infinite, so a break has a single possible cause. The finite
    // values lie on either side of the load: 150 and 50 around 98 N, 100 and 20 around 49 N m.
    float breakForce, breakTorque;
    bool breaks;
  } cases[] = {{150, kNever, false}, {50, kNever, true}, {kNever, 100, false}, {kNever, 20, true}};
  for (const Case& c : cases) {
    World world;
    Rigidbody& body = DynamicBox({0, 5, 0}, {1, 1, 1}, 10);
    auto& listener = body.gameObject().AddComponent<BreakListener>();
    auto& joint = body.gameObject().AddComponent<FixedJoint>();
    joint.anchor = {-0.5f, 0, 0};
    joint.breakForce = c.breakForce;
    joint.breakTorque = c.breakTorque;
    world.StepSeconds(1);
    SCOPED_TRACE(c.breakForce);
    SCOPED_TRACE(c.breakTorque);
    // A broken joint is destroyed as a component, so its absence shows the break.
    EXPECT_EQ(body.gameObject().GetComponent<FixedJoint>() == nullptr, c.breaks);
    EXPECT_EQ(listener.breaks, c.breaks ? 1 : 0);
    if (c.breaks) {
      // One second of free fall is about 4.9 m, which takes the box from 5 to near 0.1.
      EXPECT_LT(body.transform().Position().y, 2.0f);
      // In the torque rows the force limit is infinite and no force could exceed it, so the
      // comparison is left out.
      if (c.breakForce < kNever) {
        EXPECT_GT(listener.force, c.breakForce);
      }
    } else {
      EXPECT_NEAR(body.transform().Position().y, 5.0f, 0.05f);
    }
  }
}

TEST_F(JointTest, AnUnbreakableJointLeavesItsLimitsOutOfItsRecord) {
  World world;
  auto& joint = DynamicBox({0, 5, 0}).gameObject().AddComponent<FixedJoint>();
  WriteContext out;
  LogCapture log;
  Json written = WriteRecord(joint, out);
  EXPECT_FALSE(written.contains("breakForce"));
  EXPECT_FALSE(written.contains("breakTorque"));
  // Leaving the fields out must also be silent, with no complaint logged about infinity.
  EXPECT_TRUE(log.Entries().empty());
  joint.breakForce = 200;
  written = WriteRecord(joint, out);
  auto& copy = DynamicBox({3, 5, 0}).gameObject().AddComponent<FixedJoint>();
  ReadContext in;
  EXPECT_TRUE(ReadRecord(written, copy, in));
  EXPECT_FLOAT_EQ(copy.breakForce, 200.0f);
  // The record has no breakTorque, so the copy keeps its default, while the finite breakForce
  // makes the round trip.
  EXPECT_TRUE(std::isinf(copy.breakTorque));
}

}  // namespace
}  // namespace engine
