/*
 * Checks the change list through real objects in a world: poses are changed through the
 * transforms, then Take or Empty shows what reached the list. The tests cover what counts as a
 * change and that it is reported once, how counted watches end, and that the queue keeps its order
 * when entries drop out of its middle.
 */
#include "engine/object/transform_change_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// Compares addresses, so two transforms with equal poses are still told apart.
bool Has(const std::vector<Transform*>& list, const Transform& t) {
  return std::find(list.begin(), list.end(), &t) != list.end();
}

TEST(TransformChangeListTest, ReportsEachWatchedTransformWhosePoseChangedOnce) {
  World world;
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child");
  GameObject* loose = GameObject::Create("Loose");
  child->transform().SetParent(&root->transform());
  TransformChangeList changes;
  // The root stays unwatched, so its turn below can show up only through the child.
  changes.Watch(child->transform());
  changes.Watch(loose->transform());
  EXPECT_TRUE(changes.Empty());

  struct Case {
    const char* name;
    void (*change)(GameObject& root, GameObject& child, GameObject& loose);
    bool child, loose;
  };
  // The cases share the objects and run in this order. The parent's turn has to come before the
  // re-parenting: once loose hangs under root, turning root would move it too and its expected
  // false would no longer hold.
  const Case cases[] = {
      {"own move", [](GameObject&, GameObject& c, GameObject&) { c.transform().SetLocalPosition({1, 0, 0}); }, true,
       false},
      {"parent turned (child unwatched parent)",
       [](GameObject& r, GameObject&, GameObject&) { r.transform().Rotate({0, 90, 0}); }, true, false},
      {"scale", [](GameObject&, GameObject&, GameObject& l) { l.transform().SetLocalScale({2, 2, 2}); }, false, true},
      {"re-parent", [](GameObject& r, GameObject&, GameObject& l) { l.transform().SetParent(&r.transform()); }, false,
       true},
      {"moved many times",
       [](GameObject&, GameObject& c, GameObject&) {
         for (int i = 0; i < 5; ++i) c.transform().Translate({1, 0, 0});
       },
       true, false},
      {"read only",
       [](GameObject& r, GameObject& c, GameObject&) { (void)(r.transform().Position() + c.transform().Forward()); },
       false, false},
  };
  for (const Case& c : cases) {
    c.change(*root, *child, *loose);
    std::vector<Transform*> got;
    // Emptying the list after each case lets the next one start with nothing queued.
    changes.Take(got);
    EXPECT_EQ(Has(got, child->transform()), c.child) << c.name;
    EXPECT_EQ(Has(got, loose->transform()), c.loose) << c.name;
    EXPECT_FALSE(Has(got, root->transform())) << c.name;  // never watched
    // The two flags add up to the expected length. This catches duplicates, which Has would let
    // through: five Translate calls must still give a list of one.
    EXPECT_EQ(got.size(), static_cast<size_t>(c.child) + static_cast<size_t>(c.loose)) << c.name;
    EXPECT_TRUE(changes.Empty()) << c.name;
  }
  // Versions keep growing with every change whether watched or not.
  auto v = child->transform().Version();
  // Only the root is written here, so the child's version has to grow through its parent's move.
  root->transform().SetPosition({0, 1, 0});
  EXPECT_GT(child->transform().Version(), v);
}

TEST(TransformChangeListTest, WatchesAreCountedAndEndWithTheTransformOrTheList) {
  World world;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  auto changes = std::make_unique<TransformChangeList>();
  changes->Watch(a->transform());
  // The second watch raises the count to 2 without a second entry. The Unwatch that follows lowers
  // it to 1, so the move is still reported.
  changes->Watch(a->transform());
  changes->Unwatch(a->transform());
  a->transform().SetPosition({1, 0, 0});
  std::vector<Transform*> got;
  changes->Take(got);
  EXPECT_EQ(got, std::vector<Transform*>{&a->transform()});  // one watch left
  // The count reaches 0 here, which drops the entry and clears the transform's watcher, so the
  // next move queues nothing.
  changes->Unwatch(a->transform());
  a->transform().SetPosition({2, 0, 0});
  EXPECT_TRUE(changes->Empty());
  EXPECT_EQ(a->transform().Watcher(), nullptr);

  // A queued transform that goes away leaves the list.
  changes->Watch(b->transform());
  b->transform().SetPosition({1, 0, 0});
  Destroy(b);
  world.Step();
  EXPECT_TRUE(changes->Empty());

  // A list that goes first leaves no watcher behind.
  changes->Watch(a->transform());
  // The count on a is still 1, so the list's destructor has to clear the watcher itself.
  changes.reset();
  EXPECT_EQ(a->transform().Watcher(), nullptr);
  a->transform().SetPosition({3, 0, 0});  // must not touch the freed list
}

TEST(TransformChangeListTest, QueuedTransformsThatGoLeaveTheRestInChangeOrder) {
  // A district unloading: many moved transforms go in one frame, the others stay queued.
  World world;
  std::vector<GameObject*> objects;
  TransformChangeList changes;
  for (int i = 0; i < 12; ++i) {
    objects.push_back(GameObject::Create("T"));
    changes.Watch(objects.back()->transform());
  }
  // Moved from last to first, so that change order is the reverse of watch order and a list sorted
  // by watching would fail.
  for (int i = 11; i >= 0; --i) objects[static_cast<size_t>(i)]->transform().Translate({1, 0, 0});
  // Takes 0, 3, 6 and 9 out while they are queued. Each removal also moves the last watched entry
  // into the gap, so later removals rely on the indices having been updated.
  for (int i = 0; i < 12; i += 3) changes.Unwatch(objects[static_cast<size_t>(i)]->transform());
  DestroyImmediate(objects[1]);
  DestroyImmediate(objects[11]);  // first to change
  std::vector<Transform*> expected;
  // Change order was 11 down to 0. Without 0, 3, 6 and 9 (unwatched) and 1 and 11 (destroyed), 10,
  // 8, 7, 5, 4, 2 remain.
  for (int i = 10; i >= 0; --i)
    if (i % 3 != 0 && i != 1) expected.push_back(&objects[static_cast<size_t>(i)]->transform());
  EXPECT_FALSE(changes.Empty());
  std::vector<Transform*> got;
  changes.Take(got);
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(changes.Empty());

  // Everything queued going leaves an empty list that fills again from the start.
  objects[2]->transform().Translate({1, 0, 0});
  // Object 2 is the only one queued since Take, so the queued count falls to 0 and the leftover
  // null slot is cleared at once.
  changes.Unwatch(objects[2]->transform());
  EXPECT_TRUE(changes.Empty());
  objects[4]->transform().Translate({1, 0, 0});
  // The vector still holds the six earlier results, so this also checks that Take replaces its
  // contents.
  changes.Take(got);
  EXPECT_EQ(got, std::vector<Transform*>{&objects[4]->transform()});
  // An unwatched transform that moves again stays out.
  objects[2]->transform().Translate({1, 0, 0});
  EXPECT_TRUE(changes.Empty());
}

}  // namespace
}  // namespace engine
