#include "engine/physics/joint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::DynamicBox;

class JointTest : public testing::PhysicsTest {};

TEST_F(JointTest, HingeSwingsAboutItsAnchorAndStopsAtItsLimit) {
  World world;
  Rigidbody& lid = DynamicBox({0.5f, 2, 0}, {1, 0.1f, 1}, 2);
  auto& hinge = lid.gameObject().AddComponent<HingeJoint>();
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
  float down = std::asin(-right.y) * Mathf::Rad2Deg;
  EXPECT_NEAR(down, 30.0f, 1.5f);
  EXPECT_NEAR(std::fabs(hinge.angle()), 30.0f, 1.5f);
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
  joint.linearLimit.limit = 1;
  joint.yDrive.positionSpring = 2000;
  joint.yDrive.positionDamper = 200;
  body.SetVelocity({0.5f, 0, 0.5f});
  world.StepSeconds(4);
  float sag = 3 - body.transform().Position().y;
  EXPECT_NEAR(sag, 10 * 9.81f / 2000, 0.049f * 0.02f);
  EXPECT_NEAR(body.transform().Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(body.transform().Position().z, 0.0f, 0.01f);
}

TEST_F(JointTest, JointWaitsForItsBodyAndSurvivesItsRemoval) {
  World world;
  GameObject* go = GameObject::Create("Late body");
  go->transform().SetPosition({0, 5, 0});
  go->AddComponent<BoxCollider>();
  go->AddComponent<FixedJoint>();
  world.StepFrames(3);
  auto& rb = go->AddComponent<Rigidbody>();
  world.StepSeconds(1);
  EXPECT_NEAR(go->transform().Position().y, 5.0f, 0.02f);
  engine::Destroy(&rb);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(go->transform().Position().y, 5.0f, 0.02f);  // a static collider now
}

}  // namespace
}  // namespace engine
