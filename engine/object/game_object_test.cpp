/*
 * Exercises game objects, components, Refs, tag lookup, messages and per-callback lists through a
 * real World. A test makes its World before calling GameObject::Create, which stops the process
 * when no world is current. Small Behaviour classes with counters serve as probes: the tests add
 * them to objects, advance the world with Step or StepFrames, then read the counters or the
 * world's list sizes. Destroy takes full effect at the next Step, while DestroyImmediate does so
 * inside the call, and several tests depend on that difference.
 */
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

#include "engine/log/engine_assert.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// Overrides Awake alone, so adding it by type must put it in none of the per-frame callback lists.
class Plain : public Behaviour {
 public:
  void Awake() override {}
};
class Ticking : public Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};
class TickingChild : public Ticking {};  // inherits an override
class Hidden : public Behaviour {
 private:
  void LateUpdate() override {}  // an override the engine cannot name still counts
};
class Pausing : public Behaviour {
 public:
  int pauses = 0;
  void OnApplicationPause(bool) override { ++pauses; }
};

TEST(GameObjectTest, RefsTurnNullWhenTheirTargetIsDestroyed) {
  World world;
  GameObject* go = GameObject::Create("A");
  Plain& plain = go->AddComponent<Plain>();
  GameObject* other = GameObject::Create("B");
  Ref<GameObject> goRef(go);
  Ref<Plain> compRef(plain);
  // A converting Ref copies the lifeline pointer, so baseRef turns null at the same moment as
  // compRef.
  Ref<Behaviour> baseRef(compRef);
  Ref<GameObject> otherRef(other);

  // Destroy only records the request. The object stays readable until Step ends the frame, which
  // is why go may still be dereferenced two lines below.
  Destroy(go);
  EXPECT_TRUE(goRef);  // until the end of the frame
  EXPECT_TRUE(go->IsDestroyRequested());
  world.Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(compRef.Get(), nullptr);
  EXPECT_EQ(goRef, nullptr);

  // A new object in the freed place is not reached by the old references.
  GameObject* next = GameObject::Create("C");
  EXPECT_FALSE(goRef);
  EXPECT_NE(Ref<GameObject>(next), goRef);
  DestroyImmediate(other);
  EXPECT_FALSE(otherRef);
  // A and B are gone by now, which leaves C alone.
  EXPECT_EQ(world.Objects().size(), 1u);
}

// Looks up its victim as Ticking, so the derived TickingHit is what it finds and frees, in the
// middle of the message that is being delivered.
class Shedder : public Behaviour {
 public:
  void Hit() { gameObject().world().DestroyImmediate(gameObject().GetComponent<Ticking>()); }
  static void Handlers(HandlerTable& h) { h("Hit", &Shedder::Hit); }
};
class TickingHit : public Ticking {
 public:
  static void Handlers(HandlerTable& h) { h("Hit", &TickingHit::Hit); }
  void Hit() { ++ticks; }
};

// A handler that removes a later component at once: the message skips it (its memory is gone).
TEST(GameObjectTest, AMessageSkipsAComponentRemovedByAnEarlierHandler) {
  TypeRegistry::Global().Register<Shedder>("Shedder");
  TypeRegistry::Global().Register<TickingHit>("TickingHit");
  World world;
  GameObject* go = world.CreateObject("Car");
  // The order of these two adds matters: Shedder has to be reached first for its handler to remove
  // a component the message has yet to visit.
  go->AddComponent<Shedder>();
  go->AddComponent<TickingHit>();
  // True because Shedder handled the message, even though TickingHit was removed before its turn.
  EXPECT_TRUE(go->SendMessage("Hit", {}, false));
  EXPECT_EQ(go->GetComponent<Ticking>(), nullptr);
}

TEST(GameObjectTest, FindWithTagReturnsTheFirstActiveInCreationOrder) {
  World world;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  c->SetTag("Player");
  a->SetTag("Player");  // tagged later, created first
  b->SetTag("Enemy");
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  // The result follows creation order, a then c, although c was given the tag first.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, c}));
  a->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Player"), c);
  a->SetActive(true);
  a->SetTag("Untagged");
  EXPECT_EQ(GameObject::FindWithTag("Player"), c);
  // The default tag is searched like any other. After the retagging a is the one object that
  // carries it, since b is "Enemy" and c is "Player".
  EXPECT_EQ(GameObject::FindWithTag("Untagged"), a);
  Destroy(c);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);  // asked for destruction: gone from finds
  world.Step();
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), b);
}

// AddComponent<T> knows the static type and can note which callbacks T overrides. AttachComponent
// sees only a Component, so the untyped Plain is counted in every list checked below.
TEST(GameObjectTest, OnlyBehavioursThatOverrideACallbackAreListedForIt) {
  World world;
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Plain>();
  auto& ticking = go->AddComponent<Ticking>();
  auto& child = go->AddComponent<TickingChild>();
  go->AddComponent<Hidden>();
  auto& pausing = go->AddComponent<Pausing>();
  // Made without its static type: every callback, as before.
  go->AttachComponent(std::unique_ptr<Component>(new Plain()));
  EXPECT_EQ(world.CallbackListSize(CallbackKind::Update), 3u);  // Ticking, TickingChild, the untyped one
  // Hidden and the untyped Plain make 2 here. FixedUpdate has the untyped one alone, and
  // ApplicationPause has Pausing plus the untyped one.
  EXPECT_EQ(world.CallbackListSize(CallbackKind::LateUpdate), 2u);
  EXPECT_EQ(world.CallbackListSize(CallbackKind::FixedUpdate), 1u);
  EXPECT_EQ(world.CallbackListSize(CallbackKind::ApplicationPause), 2u);
  world.StepFrames(3);
  EXPECT_EQ(ticking.ticks, 3);
  EXPECT_EQ(child.ticks, 3);
  world.SetApplicationPause(true);
  EXPECT_EQ(pausing.pauses, 1);

  // Disabling takes the behaviour off the list at once, 3 down to 2, so its counter stays at 3
  // through the next Step and resumes at 4 when enabled again.
  ticking.SetEnabled(false);
  EXPECT_EQ(world.CallbackListSize(CallbackKind::Update), 2u);
  world.Step();
  EXPECT_EQ(ticking.ticks, 3);
  ticking.SetEnabled(true);
  world.Step();
  EXPECT_EQ(ticking.ticks, 4);
  go->SetActive(false);
  // All the behaviours sit on this one object, so deactivating it empties the list.
  EXPECT_EQ(world.CallbackListSize(CallbackKind::Update), 0u);
}

// A plain interface unrelated to Object, used to check that a type search also works for types
// that are not components.
struct Announcer {
  virtual ~Announcer() = default;
  virtual int Channel() const = 0;
};
class Radio : public Behaviour, public Announcer {
 public:
  int Channel() const override { return 7; }
};

// Results are ordered by the creation of the owning object, not by when the component was added:
// ticking is added after child but comes first, because its object is older.
TEST(GameObjectTest, FindObjectOfTypeSeesDerivedTypesInCreationOrder) {
  World world;
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  auto& child = second->AddComponent<TickingChild>();
  auto& ticking = first->AddComponent<Ticking>();  // added later, on the earlier object
  auto& radio = second->AddComponent<Radio>();
  EXPECT_EQ(world.FindObjectOfType<Ticking>(), &ticking);
  EXPECT_EQ(world.FindObjectsOfType<Ticking>(), (std::vector<Ticking*>{&ticking, &child}));
  EXPECT_EQ(world.FindObjectOfType<TickingChild>(), &child);
  EXPECT_EQ(world.FindObjectsOfType<Behaviour>(), (std::vector<Behaviour*>{&ticking, &child, &radio}));
  ASSERT_NE(FindObjectOfType<Announcer>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Announcer>()->Channel(), 7);
  // One transform for each of the two objects.
  EXPECT_EQ(world.FindObjectsOfType<Transform>().size(), 2u);

  first->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Ticking>(), &child);
  EXPECT_EQ(world.FindObjectOfType<Ticking>(true), &ticking);
  // The request alone hides child from searches, and ticking sits on an inactive object, so
  // nothing is left to find even before Step.
  Destroy(&child);
  EXPECT_EQ(world.FindObjectOfType<Ticking>(), nullptr);
  world.Step();
  // A type first asked for when it had no live component is still found once it has one.
  EXPECT_EQ(world.FindObjectOfType<TickingChild>(), nullptr);
  auto& again = first->AddComponent<TickingChild>();
  // The object first is still inactive, so the search has to include inactive ones.
  EXPECT_EQ(world.FindObjectOfType<TickingChild>(true), &again);
  DestroyImmediate(second);
  EXPECT_EQ(FindObjectOfType<Announcer>(), nullptr);
}

class GameObjectDeathTest : public ::testing::Test {
 protected:
  // The threadsafe style runs the test binary afresh for the dying statement instead of continuing
  // from a bare fork, which matters if other threads exist.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GameObjectDeathTest, ProgrammerErrorsStopWithTheirReason) {
  // The first two checks need no world to be current, so this stops the test early if one is still
  // around.
  ASSERT_EQ(World::TryCurrent(), nullptr);
  EXPECT_DEATH(World::Current(), "no current world");
  EXPECT_DEATH(GameObject::Create("orphan"), "no current world");
  // The pattern is a regular expression: each dot matches the single character around the quoted
  // condition, and the plus is escaped to be taken literally.
  EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "arithmetic"), "arithmetic .1 \\+ 1 == 3.");
  {
    World world;
    Ref<GameObject> ref(GameObject::Create("A"));
    DestroyImmediate(ref.Get());
    // The Ref's arrow operator asserts before SetActive is reached, so no freed object is touched.
    EXPECT_DEATH(ref->SetActive(false), "destroyed or unset object");
    // Built on the stack and never attached, so it has no game object to return.
    Plain loose;
    EXPECT_DEATH(loose.gameObject(), "before it was attached");
  }
}

}  // namespace
}  // namespace engine
