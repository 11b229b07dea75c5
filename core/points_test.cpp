/*
 * Builds small hierarchies and checks the order, the caching and the counting of the collected
 * places.
 */
#include "core/points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/waypoints.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

class PointsTest : public engine::testing::ResetFixture {
 protected:
  static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    return *go;
  }
  // Goes through points(), so the first call also makes the cached list.
  static std::vector<std::string> Names(Points& p) {
    std::vector<std::string> names;
    for (auto& t : p.points()) names.push_back(t->gameObject().Name());
    return names;
  }
  engine::World world;
};

TEST_F(PointsTest, NestedPlacesComeParentFirstAndStayCachedUntilUpdated) {
  engine::GameObject* root = engine::GameObject::Create("Route");
  Points& points = root->AddComponent<Waypoints>();
  // The inner call returns c1, which puts c1a one level deeper.
  Child(Child(*root, "c1"), "c1a");
  engine::GameObject& c2 = Child(*root, "c2");
  Child(c2, "c2a").SetActive(false);  // inactive places count too

  // Count sees just c1 and c2, while the list also holds their children.
  EXPECT_EQ(points.Count(), 2);
  EXPECT_EQ(Names(points), (std::vector<std::string>{"c1", "c1a", "c2", "c2a"}));
  // Addresses are compared: both accessors hand out the one cached vector, not copies.
  EXPECT_EQ(&points.Get(), &points.points());

  // c2b goes below c2, so the direct count stays 2, and the cached list lacks it until
  // UpdatePoints runs.
  Child(c2, "c2b");
  EXPECT_EQ(points.Count(), 2);
  EXPECT_EQ(points.points().size(), 4u);  // kept until asked to look again
  points.UpdatePoints();
  EXPECT_EQ(Names(points), (std::vector<std::string>{"c1", "c1a", "c2", "c2a", "c2b"}));
}

TEST_F(PointsTest, AnEmptyContainerHasNoPlaces) {
  Points& points = engine::GameObject::Create("Empty")->AddComponent<Points>();
  EXPECT_EQ(points.Count(), 0);
  EXPECT_TRUE(points.points().empty());
}

}  // namespace
