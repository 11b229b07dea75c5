/*
 * Exercises the components that limit how long or where objects exist: PrefabSpawner by camera
 * distance, ObjectLifeTime and PoolObjectDestroyer by countdown. A last test covers the variant
 * RandomSeedStateMachine draws on entering an animator state. The tests advance simulated time
 * step by step, so the order of enabling, disabling and stepping decides each result.
 */
#include "city/prefab_spawner.h"

#include "city/city_test_support.h"
#include "city/object_life_time.h"
#include "city/pool_object_destroyer.h"
#include "city/random_seed_state_machine.h"
#include "core/prefab_pool.h"
#include "core/register_core_services.h"
#include "engine/animation/animator.h"
#include "engine/animation/register_animation.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/reflect/json.h"
#include "engine/render/camera.h"

#include <set>

namespace {

class SpawnerTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    engine::RegisterAnimationTypes(engine::TypeRegistry::Global());
    prefab = engine::Prefab::FromJson(engine::ParseJson(R"({"root": {"name": "Kiosk"}})"), "kiosk");
  }
  // Declared before the world and so destroyed after it: spawners keep only a raw pointer to the
  // prefab.
  std::unique_ptr<engine::Prefab> prefab;
  engine::World world;
};

TEST_F(SpawnerTest, ACopyExistsExactlyWhileTheCameraIsWithinTheSpawnDistance) {
  engine::GameObject& cam = Make("Camera");
  cam.AddComponent<engine::Camera>();
  auto& spawner = Make("Spawner", {500, 0, 0}).AddComponent<PrefabSpawner>();
  spawner.prefab = prefab.get();
  struct Case {
    float x;
    bool shown;
  };
  // The camera is at the origin, so x is the distance. The row at 499 brings the copy back after
  // it was hidden, which tests reuse; the last row leaves it in the pool for the checks after the
  // loop.
  const Case cases[] = {{500.0f, true}, {500.1f, false}, {499.0f, true}, {1000, false}};
  engine::GameObject* first = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    spawner.transform().SetPosition({c.x, 0, 0});
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(PrefabSpawner::distance, c.x);
    EXPECT_EQ(spawner.IsShown(), c.shown);
    if (!c.shown) continue;
    engine::GameObject& copy = *spawner.instantiatedPrefab;
    EXPECT_EQ(copy.transform().Parent(), &spawner.transform());
    EXPECT_EQ(copy.transform().Position(), spawner.transform().Position());
    if (first) {
      EXPECT_EQ(&copy, first);  // the copy given back is taken again from the pool
    }
    first = &copy;
  }
  // The hidden copy waits idle in the pool.
  EXPECT_FALSE(first->ActiveSelf());
  // Hiding moves the copy from under the spawner to under the pool.
  EXPECT_EQ(first->transform().Parent(), &PrefabPool::Instance()->transform());

  // A copy destroyed by someone else counts as not shown: the next step shows a new one.
  spawner.transform().SetPosition({10, 0, 0});
  world.StepFrames(2);
  // The spawner's Ref becomes empty, so IsShown turns false although Hide never ran.
  engine::Destroy(spawner.instantiatedPrefab.Get());
  world.StepFrames(2);
  EXPECT_TRUE(spawner.IsShown());
}

TEST_F(SpawnerTest, WithoutACameraSpawnersNearTheOriginShow) {
  auto& near = Make("Near", {0, 0, 499}).AddComponent<PrefabSpawner>();
  auto& far = Make("Far", {0, 0, 501}).AddComponent<PrefabSpawner>();
  near.prefab = far.prefab = prefab.get();
  // With no camera the distance is measured from the origin: 499 is within the default 500, 501 is
  // not.
  world.StepFrames(2);
  EXPECT_TRUE(near.IsShown());
  EXPECT_FALSE(far.IsShown());
}

TEST_F(SpawnerTest, ALifeTimeRestartsAtEachEnablingAndEndsWithItsType) {
  // One physics step per frame keeps the times below close to the 5 s deadline they test.
  world.settings().frameTime = world.settings().fixedDeltaTime;
  struct Case {
    ObjectLifeTime::Type type;
  };
  for (ObjectLifeTime::Type type : {ObjectLifeTime::Type::DEACTIVATE, ObjectLifeTime::Type::DESTROY}) {
    SCOPED_TRACE(static_cast<int>(type));
    engine::GameObject& go = Make("Effect");
    // Tells whether the object still exists; after a DESTROY end the plain reference go must not
    // be used.
    engine::Ref<engine::GameObject> ref(&go);
    auto& life = go.AddComponent<ObjectLifeTime>();
    // The countdown has already started at AddComponent, but LifeEnd reads the type only when it
    // fires, so setting it now still counts.
    life.type = type;
    world.StepSeconds(2);
    go.SetActive(false);
    world.StepSeconds(1);
    go.SetActive(true);  // at 3 s: a new full 5 s
    // 7.9 s in all. The first countdown would have ended at 5 s, so being active here shows that
    // disabling cancelled it; the second ends at 3 + 5 = 8 s.
    world.StepSeconds(4.9f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(go.ActiveSelf());
    world.StepSeconds(0.2f);  // 8 s
    if (type == ObjectLifeTime::Type::DESTROY)
      EXPECT_FALSE(ref);
    else
      EXPECT_FALSE(go.ActiveSelf());
  }
}

TEST_F(SpawnerTest, AnEffectReturnedAndHandedOutAgainIsNotTakenBackByItsEarlierCountdown) {
  world.settings().frameTime = world.settings().fixedDeltaTime;
  // A weapon's hit effect, as shipped: back to the pool 1 s after it is shown.
  engine::Prefab* effect = engine::Resources::Load<engine::Prefab>("prefabs/weapons/bullet_hit");
  ASSERT_NE(effect, nullptr);
  engine::GameObject* copy = PrefabPool::InstantiatePooledObj(effect);
  ASSERT_EQ(copy->GetComponent<PoolObjectDestroyer>()->time, 1);
  world.StepSeconds(0.5f);
  // Taking the copy back disables it at 0.5 s, and OnDisable stops the countdown that would have
  // fired at 1 s.
  PrefabPool::Destroy(effect, copy, 10);  // someone takes it back early
  world.StepSeconds(0.1f);
  // Getting the same copy matters: only then could the old countdown hit the new user. The new one
  // starts here, at 0.6 s, and ends at 1.6 s.
  ASSERT_EQ(PrefabPool::InstantiatePooledObj(effect), copy);  // and it is handed out again
  world.StepSeconds(0.6f);  // 1.2 s after the first enabling: the first countdown is gone
  EXPECT_TRUE(copy->ActiveSelf());
  world.StepSeconds(0.5f);  // 1.1 s after the second
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(PrefabPool::GetObject(effect), copy);

  // Disabling the component alone cancels the return too.
  engine::GameObject* again = PrefabPool::InstantiatePooledObj(effect);
  again->GetComponent<PoolObjectDestroyer>()->SetEnabled(false);
  // Longer than the 1 s countdown, so an uncancelled return would have happened by now.
  world.StepSeconds(1.5f);
  EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(SpawnerTest, EnteringTheAttachedStateDrawsAVariant) {
  engine::GameObject& go = Make("Pedestrian");
  // Inactive during setup, so that the state, parameter name and limit are in place when the
  // component is enabled.
  go.SetActive(false);
  auto& animator = go.AddComponent<engine::Animator>();
  // The starting value -1 lies outside the drawn range, so it shows that nothing has been drawn.
  animator.parameters = {{"variant", engine::AnimatorControllerParameterType::Int, 0, -1}};
  animator.states = {{"Idle", {}}, {"Dance", {}}};
  auto& seed = go.AddComponent<RandomSeedStateMachine>();
  seed.state = "Dance";
  seed.seedParameterName = "variant";
  // The limit is exclusive: 3 allows 0, 1 and 2.
  seed.maxSeed = 3;
  go.SetActive(true);
  EXPECT_EQ(animator.GetInteger("variant"), -1);  // Idle is not its state
  std::set<int> drawn;
  // Playing Dance again counts as entering it, so each pass draws. With even draws, 60 passes miss
  // one of the three values with a chance below 1 in a billion.
  for (int i = 0; i < 60; ++i) {
    animator.Play("Dance");
    drawn.insert(animator.GetInteger("variant"));
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
  seed.SetEnabled(false);  // unsubscribed
  // Back to -1, so that a draw after disabling would be noticed.
  animator.SetInteger("variant", -1);
  animator.Play("Dance");
  EXPECT_EQ(animator.GetInteger("variant"), -1);
}

}  // namespace
