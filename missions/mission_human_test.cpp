/*
 * Checks the mission human on a small hand-built ragdoll, without a scene or an animator asset.
 * Each test builds its human with MakeHuman, calls the methods directly and reads the result from
 * the transform, the colliders and the animator's stage. The world is stepped where objects should
 * have gone through a frame before the checks go on.
 */
#include "missions/mission_human.h"

#include <gtest/gtest.h>

#include "driving/sit_place.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Holds the world the objects live in and builds the test human. The tests read the human's agent
// and animator though nothing here assigns them, so the human has to find or create both by
// itself.
class MissionHumanTest : public engine::testing::ResetFixture {
 protected:
  // A human with an animator that has "stage", on the street at (5, 0, 5), with a ragdoll of
  // three bones: hips, spine under the hips, head under the spine.
  MissionHuman& MakeHuman() {
    GameObject* go = GameObject::Create("Human");
    go->transform().SetPosition({5, 0, 5});
    // Inactive until the parameter, the human and the bones are all in place, so that activation
    // meets a finished object.
    go->SetActive(false);
    auto& animator = go->AddComponent<engine::Animator>();
    engine::AnimatorControllerParameter stage;
    stage.name = MissionHuman::STAGE_PARAMETER;
    stage.type = engine::AnimatorControllerParameterType::Int;
    // SetStage and Stage both go through this parameter; without it there would be no stage to
    // read back.
    animator.parameters.push_back(stage);
    auto& human = go->AddComponent<MissionHuman>();
    engine::Transform* parent = &go->transform();
    engine::Rigidbody* above = nullptr;
    // Each bone sits 0.4 above the one before, which puts hips, spine and head at heights 0.4, 0.8
    // and 1.2.
    for (const char* name : {"Hips", "Spine", "Head"}) {
      GameObject* bone = GameObject::Create(name);
      bone->transform().SetParent(parent, false);
      bone->transform().SetLocalPosition({0, 0.4f, 0});
      auto& body = bone->AddComponent<engine::Rigidbody>();
      body.isKinematic = true;
      bone->AddComponent<engine::SphereCollider>().radius = 0.15f;
      // The hips have no bone above them and get no joint, so three bones make two joints: spine
      // to hips and head to spine.
      if (above) bone->AddComponent<engine::ConfigurableJoint>().connectedBody = above;
      above = &body;
      parent = &bone->transform();
    }
    go->SetActive(true);
    return human;
  }
  static int Stage(const MissionHuman& h) { return h.animator->GetInteger(MissionHuman::STAGE_PARAMETER); }
  // Counts colliders over the whole hierarchy: 3 for a fresh human, 0 when seated, 3 again once
  // out.
  static int EnabledColliders(const MissionHuman& h) {
    int n = 0;
    for (engine::Collider* c : h.GetComponentsInChildren<engine::Collider>(true)) n += c->Enabled() ? 1 : 0;
    return n;
  }

  engine::World world;
};

// Seated: under the seat at its origin, colliders off, not walking, stage 1; out again: beside
// the seat under the given parent, walking, stage 0. Getting out without being seated does nothing.
TEST_F(MissionHumanTest, AHumanSitsInACarSeatAndGetsOutAtItsEnterPosition) {
  MissionHuman& human = MakeHuman();
  GameObject* street = GameObject::Create("Street");
  GameObject* seatObject = GameObject::Create("Seat");
  seatObject->transform().SetPosition({20, 0.5f, 0});
  auto& seat = seatObject->AddComponent<SitPlace>();
  world.Step();

  // The early return must leave everything alone, so the human still has no parent and does not
  // move under the street.
  human.GetOutFromCar(&street->transform());
  EXPECT_EQ(human.transform().Parent(), nullptr) << "not seated: nothing happens";
  EXPECT_EQ(EnabledColliders(human), 3);

  human.SitInCar(seat);
  EXPECT_TRUE(human.IsInCar());
  EXPECT_EQ(human.SitPlace(), &seat);
  EXPECT_EQ(human.transform().Parent(), &seat.transform());
  // A local position of zero puts the human at the seat's own place, (20, 0.5, 0), although it
  // stood at (5, 0, 5).
  EXPECT_EQ(human.transform().LocalPosition(), Vector3::zero);
  EXPECT_EQ(EnabledColliders(human), 0);
  EXPECT_FALSE(human.walkable);
  EXPECT_FALSE(human.agent->Enabled());
  EXPECT_EQ(Stage(human), MissionHuman::STAGE_IN_CAR);

  human.GetOutFromCar(&street->transform());
  EXPECT_FALSE(human.IsInCar());
  EXPECT_EQ(human.SitPlace(), nullptr);
  EXPECT_EQ(human.transform().Parent(), &street->transform());
  // Compared with a tolerance, since the world position is worked out through the street's
  // transform.
  EXPECT_LT((human.transform().Position() - seat.EnterPosition()).magnitude(), 1e-4f);
  EXPECT_EQ(EnabledColliders(human), 3);
  EXPECT_TRUE(human.walkable);
  EXPECT_EQ(Stage(human), MissionHuman::STAGE_NORMAL);
}

// The arrest sets both the flag and stage 5, and a refresh has to undo both, because neither
// follows from the other.
TEST_F(MissionHumanTest, AnArrestShowsAndARefreshMakesTheHumanFreshAgain) {
  MissionHuman& human = MakeHuman();
  human.IsGoAway = true;
  human.Arrest();
  EXPECT_TRUE(human.IsArrested());
  EXPECT_EQ(Stage(human), MissionHuman::STAGE_ARRESTED);
  human.Refresh();
  EXPECT_FALSE(human.IsArrested());
  EXPECT_EQ(Stage(human), MissionHuman::STAGE_NORMAL);
  EXPECT_FALSE(human.agent->Enabled());
}

// The ragdoll goes, joints and bodies before the colliders, children first, and one capsule
// stands in for it.
TEST_F(MissionHumanTest, RemovingTheRagdollLeavesOneCapsule) {
  MissionHuman& human = MakeHuman();
  world.Step();
  human.RemoveRagdoll();
  // Lets a frame pass after the removal, so the checks also cover what remains once the world has
  // run on.
  world.Step();
  EXPECT_TRUE(human.GetComponentsInChildren<engine::Joint>(true).empty());
  EXPECT_TRUE(human.GetComponentsInChildren<engine::Rigidbody>(true).empty());
  const auto colliders = human.GetComponentsInChildren<engine::Collider>(true);
  ASSERT_EQ(colliders.size(), 1u);
  auto* capsule = dynamic_cast<engine::CapsuleCollider*>(colliders[0]);
  ASSERT_NE(capsule, nullptr);
  // The capsule must be on the human's root; one left on a bone would also give a count of one.
  EXPECT_EQ(&capsule->gameObject(), &human.gameObject());
  EXPECT_EQ(capsule->center, Vector3(0, 0.9f, 0));
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
  EXPECT_FLOAT_EQ(capsule->radius, 0.3f);

  // Its pose record keeps where it stood.
  const MissionHuman::TransformData pose(human.transform());
  EXPECT_EQ(pose.position, Vector3(5, 0, 5));
}

}  // namespace
