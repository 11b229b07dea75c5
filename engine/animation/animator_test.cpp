/*
 * Checks the animator through records read from JSON, as a template would supply them: typed
 * parameters and their reset, the lookup of humanoid bones, creation by name, and the state
 * machine. The tests that depend on declared parameters or states build the object inactive, read
 * the record, then activate it, because the animator takes these in when it wakes and is enabled.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/register_animation.h"
#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// Registers the animation types before each test and offers Make, which adds an animator and fills
// it from a fixed record. Callers deactivate the object first.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAnimationTypes(TypeRegistry::Global()); }

  // As a template declares it: "stage" an int defaulting to 2, "grounded" a bool defaulting on.
  static Animator& Make(GameObject* go) {
    auto& a = go->AddComponent<Animator>();
    ReadContext ctx;
    EXPECT_TRUE(ReadRecord(ParseJson(R"({"parameters": [
        {"name": "stage", "type": 3, "defaultInt": 2},
        {"name": "grounded", "type": 4, "defaultBool": true},
        {"name": "awake", "type": 9}]})"),
                           a, ctx));
    return a;
  }
};

TEST_F(AnimatorTest, ParametersAreSetAndReadByNameWithTheirTypes) {
  World world;
  GameObject* go = GameObject::Create("Citizen");
  // Inactive while the record is read: parameters are copied only once, so waking earlier would
  // miss the declared ones.
  go->SetActive(false);
  Animator& a = Make(go);
  go->SetActive(true);
  EXPECT_EQ(a.GetInteger("stage"), 2);
  EXPECT_TRUE(a.GetBool("grounded"));
  EXPECT_EQ(a.parameterCount(), 3);

  LogCapture log;
  a.SetFloat("speed", 1.5f);  // not declared: added as a float
  a.SetInteger("stage", 4);
  a.SetBool("grounded", false);
  a.SetTrigger("dodge");
  a.SetTrigger("awake");
  a.ResetTrigger("awake");
  // The value stays 4, as the table below expects.
  a.SetFloat("stage", 9);  // an int: refused, logged once
  a.SetFloat("stage", 9);
  struct Case {
    const char* name;
    float f;
    int i;
    bool b;
  } cases[] = {
      {"speed", 1.5f, 0, false}, {"stage", 0, 4, false}, {"grounded", 0, 0, false},
      {"dodge", 0, 0, true},     {"awake", 0, 0, false}, {"missing", 0, 0, false},
  };
  // Each name is read through all three getters, so a row also shows that a getter of another type
  // answers 0 or false. A set trigger reads as true through GetBool.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(a.GetFloat(c.name), c.f);
    EXPECT_EQ(a.GetInteger(c.name), c.i);
    EXPECT_EQ(a.GetBool(c.name), c.b);
  }
  EXPECT_EQ(log.Count(LogType::Warning, "'stage' is of type int, not float"), 1);
  EXPECT_TRUE(a.HasParameter("dodge"));
  EXPECT_FALSE(a.HasParameter("missing"));

  // A pooled copy put away comes back with its defaults; unless it keeps its state.
  go->SetActive(false);
  // "stage" returns from 4 to its declared 2, while "speed" and "dodge", added by setters, fall
  // back to 0 and false.
  go->SetActive(true);
  EXPECT_EQ(a.GetInteger("stage"), 2);
  EXPECT_TRUE(a.GetBool("grounded"));
  EXPECT_FALSE(a.GetBool("dodge"));
  EXPECT_EQ(a.GetFloat("speed"), 0);
  a.keepAnimatorControllerStateOnDisable = true;
  a.SetInteger("stage", 5);
  // Disables only the component this time, with the object left active; the value 5 must survive.
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(a.GetInteger("stage"), 5);
}

TEST_F(AnimatorTest, HumanoidBonesAreFoundThroughTheAvatarMap) {
  World world;
  GameObject* root = GameObject::Create("Citizen");
  GameObject* hips = GameObject::Create("rig_Hips");
  GameObject* spine = GameObject::Create("rig_Spine");
  GameObject* chest = GameObject::Create("rig_Spine2");
  // The bones form a chain, so finding the chest takes a search three levels down, not just among
  // direct children.
  hips->transform().SetParent(&root->transform());
  spine->transform().SetParent(&hips->transform());
  chest->transform().SetParent(&spine->transform());
  auto& a = root->AddComponent<Animator>();
  EXPECT_FALSE(a.isHuman());
  EXPECT_EQ(a.GetBoneTransform(HumanBodyBones::Chest), nullptr);
  ReadContext ctx;
  // The animator is already awake here, which is fine for the avatar: humanBones is read on each
  // lookup and not copied.
  ASSERT_TRUE(ReadRecord(ParseJson(R"({"humanBones": [
      {"humanName": "Hips", "boneName": "rig_Hips"},
      {"humanName": "Chest", "boneName": "rig_Spine2"},
      {"humanName": "Head", "boneName": "rig_Head"}]})"),
                         a, ctx));
  EXPECT_TRUE(a.isHuman());
  struct Case {
    HumanBodyBones bone;
    Transform* expected;
  } cases[] = {
      {HumanBodyBones::Hips, &hips->transform()},
      {HumanBodyBones::Chest, &chest->transform()},
      {HumanBodyBones::Head, nullptr},   // mapped to a transform the model lacks
      {HumanBodyBones::Spine, nullptr},  // not mapped
      {HumanBodyBones::LastBone, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.bone));
    EXPECT_EQ(a.GetBoneTransform(c.bone), c.expected);
  }
  EXPECT_EQ(HumanBoneName(HumanBodyBones::UpperChest), "UpperChest");
  EXPECT_EQ(HumanBoneName(HumanBodyBones::RightFoot), "RightFoot");
}

TEST_F(AnimatorTest, RegisteredByName) {
  const TypeInfo* info = TypeRegistry::Global().Find("Animator");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isComponent);
  // The created object lives until the end of this statement, long enough for the cast to look at
  // it.
  EXPECT_NE(dynamic_cast<Animator*>(info->create().get()), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Walks one small controller through its states and records every entry. Idle leads to Wave on a
// trigger, or to Look after one second when "seed" is 1; Wave returns after half a second; Look
// points to a state that does not exist.
TEST(AnimatorStates, TransitionsFollowConditionsConsumeTriggersAndEveryEnteredStateRaisesItsHook) {
  RegisterAnimationTypes(TypeRegistry::Global());
  World world;
  GameObject* go = GameObject::Create("Pedestrian");
  // Keeps the default state from being entered until the states are read and the listener is
  // attached, so the first "Idle" is recorded too.
  go->SetActive(false);
  auto& a = go->AddComponent<Animator>();
  ReadContext ctx;
  ASSERT_TRUE(ReadRecord(ParseJson(R"({"parameters": [{"name": "seed", "type": 3}, {"name": "wave", "type": 9}],
      "states": [
        {"name": "Idle", "transitions": [
          {"destinationState": "Wave", "conditions": [{"mode": 1, "parameter": "wave"}]},
          {"destinationState": "Look", "hasExitTime": true, "exitTime": 1,
           "conditions": [{"mode": 6, "parameter": "seed", "threshold": 1}]}]},
        {"name": "Wave", "transitions": [{"destinationState": "Idle", "hasExitTime": true, "exitTime": 0.5}]},
        {"name": "Look", "transitions": [{"destinationState": "Nowhere"}]}]})"),
                         a, ctx));
  std::vector<std::string> entered;
  a.onStateEnter.Subscribe([&](const std::string& s) { entered.push_back(s); });
  go->SetActive(true);
  EXPECT_EQ(a.CurrentState(), "Idle");

  a.SetTrigger("wave");
  world.Step();
  EXPECT_EQ(a.CurrentState(), "Wave");
  EXPECT_FALSE(a.GetBool("wave"));  // consumed by the transition
  // 0.6 seconds pass Wave's exit time of 0.5, and with no conditions that is enough to return.
  world.StepSeconds(0.6f);
  EXPECT_EQ(a.CurrentState(), "Idle");

  world.StepSeconds(1.2f);  // the exit time has passed, but the seed does not match
  EXPECT_EQ(a.CurrentState(), "Idle");
  a.SetInteger("seed", 1);
  LogCapture logs;
  // The first frame enters Look, since Idle's exit time has already passed; the later ones retry
  // the missing state, yet only one warning is logged.
  world.StepFrames(3);
  EXPECT_EQ(a.CurrentState(), "Look");
  EXPECT_EQ(logs.Count(LogType::Warning, "unknown state 'Nowhere'"), 1);  // stays where it is

  go->SetActive(false);  // disabling resets the machine: enabling enters the default again
  go->SetActive(true);
  EXPECT_EQ(a.CurrentState(), "Idle");
  // Look appears once and "Nowhere" not at all: a failed transition raises nothing.
  EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Wave", "Idle", "Look", "Idle"}));
  a.Play("Wave");
  EXPECT_EQ(entered.back(), "Wave");
}

}  // namespace
}  // namespace engine
