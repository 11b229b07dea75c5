/*
 * Runs the pool in a new world for each test and steps time to see which instances survive. A Ref
 * turns empty when its object goes, so the tests ask a Ref about survival and compare raw pointers
 * for identity. Beyond hand-out and return, the last two tests cover a rival pool and a helper
 * that loads a prefab by path in a routine.
 */
#include "core/prefab_pool.h"

#include <gtest/gtest.h>

#include "core/register_core_services.h"
#include "core/resources_instantiation_helper.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

using engine::GameObject;
using engine::Ref;

namespace {

class PrefabPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterAssetLoaders();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    engine::Application::SetDataPath(engine::testing::DataPath());
    // Built from text, so the template needs no asset file.
    prefab = engine::Prefab::FromJson(engine::ParseJson(R"({"name": "Spark"})"), "spark");
  }
  // Counts by address without touching the object, so it can also be asked about an instance
  // already destroyed.
  static int RecordsOf(const GameObject* obj) {
    int n = 0;
    for (auto& r : PrefabPool::ExpiryRecords()) n += r.obj.Get() == obj;
    return n;
  }
  // Declared before world and therefore destroyed after it, so the template outlives the instances
  // made from it.
  std::unique_ptr<engine::Prefab> prefab;
  engine::World world;
};

TEST_F(PrefabPoolTest, HandsOutAtThePoseAndReusesAReturnedInstance) {
  engine::Transform& root = GameObject::Create("Root")->transform();
  GameObject* a = PrefabPool::InstantiatePooledObj(prefab.get(), {1, 2, 3}, engine::Quaternion::identity, &root);
  // No idle copy exists while a is in use, so this one must be new.
  GameObject* b = PrefabPool::InstantiatePooledObj(prefab.get());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->transform().Parent(), &root);
  EXPECT_EQ(a->transform().Position(), engine::Vector3(1, 2, 3));
  ASSERT_NE(PrefabPool::Instance(), nullptr);
  EXPECT_EQ(PrefabPool::Instance()->gameObject().Name(), "PrefabPool");

  PrefabPool::Destroy(prefab.get(), a, 10);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->transform().Parent(), &PrefabPool::Instance()->transform());
  // The same address proves the reuse; this call also moves the copy from under the pool to the
  // top level.
  EXPECT_EQ(PrefabPool::InstantiatePooledObj(prefab.get()), a);
  EXPECT_TRUE(a->ActiveSelf());
  Ref<GameObject> ra(a);
  // 12 s is past the 10 s cache time, so a record left behind would have destroyed a by now.
  world.StepSeconds(12);
  EXPECT_TRUE(ra);  // handed out again: its expiry was cancelled
}

TEST_F(PrefabPoolTest, UnusedInstanceIsDestroyedAfterItsCacheTimeInRealSeconds) {
  GameObject* a = PrefabPool::InstantiatePooledObj(prefab.get());
  Ref<GameObject> ra(a);
  PrefabPool::Destroy(a, 10);  // without the template
  engine::Time::SetTimeScale(0);  // paused: game time stands still, real time runs
  // 9.9 s is just short of the cache time; the next 0.2 s bring the total to 10.1 s.
  world.StepSeconds(9.9f);
  EXPECT_TRUE(ra);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(ra);
  // at() throws for a missing key, so this also shows that the template's key stays once its list
  // is empty.
  EXPECT_TRUE(PrefabPool::Entries().at(prefab->GetInstanceID()).empty());
  EXPECT_EQ(RecordsOf(a), 0);
}

TEST_F(PrefabPoolTest, ForeignObjectIsDestroyedAtOnce) {
  Ref<GameObject> stranger(GameObject::Create("Stranger"));
  PrefabPool::Destroy(prefab.get(), stranger.Get(), 10);
  // engine::Destroy marks the object; the step lets the destruction finish.
  world.Step();
  EXPECT_FALSE(stranger);
}

// Being inactive is not being idle: a user's hidden instance stays its own.
TEST_F(PrefabPoolTest, HiddenInstanceInUseIsNotHandedToASecondUser) {
  GameObject* a = PrefabPool::InstantiatePooledObj(prefab.get());
  a->SetActive(false);
  // a is inactive but was never given back, so the pool has to make another copy.
  GameObject* b = PrefabPool::InstantiatePooledObj(prefab.get());
  EXPECT_NE(a, b);
  EXPECT_EQ(PrefabPool::GetObject(prefab.get()), nullptr);
}

// A second return must not leave a second expiry record behind to kill the next user's copy.
TEST_F(PrefabPoolTest, ReturningTwiceKeepsOneRecordAndTheReusedInstanceSurvives) {
  GameObject* a = PrefabPool::InstantiatePooledObj(prefab.get());
  engine::LogCapture log;
  PrefabPool::Destroy(prefab.get(), a, 1);
  // Finds a already idle, logs the warning and returns before a record is added.
  PrefabPool::Destroy(prefab.get(), a, 1);
  EXPECT_EQ(RecordsOf(a), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "already back in the pool"), 1);
  EXPECT_EQ(PrefabPool::InstantiatePooledObj(prefab.get()), a);
  // The hand-out erased the record, so the 2 s step below, longer than the 1 s cache time, leaves
  // a alone.
  EXPECT_EQ(RecordsOf(a), 0);
  Ref<GameObject> ra(a);
  world.StepSeconds(2);
  EXPECT_TRUE(ra);
  EXPECT_TRUE(a->ActiveSelf());
}

TEST_F(PrefabPoolTest, SecondPoolRemovesItselfAndTheFirstStaysInUse) {
  PrefabPool* first = PrefabPool::Create();
  // Its Awake finds the first pool live and requests the destruction of its own object, which the
  // step completes.
  GameObject::Create("Other")->AddComponent<PrefabPool>();
  world.Step();
  EXPECT_EQ(PrefabPool::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<PrefabPool>().size(), 1u);
}

TEST_F(PrefabPoolTest, HelperInstanceIsEmptyUntilItsRoutineEnds) {
  auto& host = GameObject::Create("Host")->AddComponent<engine::Behaviour>();
  ResourcesInstantiationHelper helper("prefabs/audio/one_shot_source");
  host.StartRoutine(helper.LoadAndInstantiatePrefabAsync(nullptr, {0, 1, 0}, engine::Quaternion::identity));
  // Still empty right after the start; two frames later the instance is there.
  EXPECT_FALSE(helper.gameObject);
  world.StepFrames(2);
  ASSERT_TRUE(helper.gameObject);
  EXPECT_EQ(helper.gameObject->transform().Position(), engine::Vector3(0, 1, 0));

  // A path that cannot be loaded logs once and leaves the helper empty, so callers have to check
  // gameObject after the routine.
  ResourcesInstantiationHelper missing("prefabs/no_such_prefab");
  engine::LogCapture log;
  host.StartRoutine(missing.LoadAndInstantiatePrefabAsync(nullptr, {}, engine::Quaternion::identity));
  world.StepFrames(2);
  EXPECT_FALSE(missing.gameObject);
  EXPECT_EQ(log.Count("Cannot load resource prefabs/no_such_prefab"), 1);
}

}  // namespace
