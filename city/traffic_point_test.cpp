/*
 * Checks the choice of a next point on small graphs: an even draw at a junction, a fixed answer
 * with one successor and null at a dead end.
 */
#include "city/traffic_point.h"

#include <gtest/gtest.h>

#include <map>

#include "city/city_test_support.h"
#include "engine/physics/sphere_collider.h"

namespace {

class TrafficPointTest : public CityTest {
 protected:
  engine::World world{engine::World::Settings{.seed = 1234}};
  TrafficPoint& Point(const char* name) { return Make(name).AddComponent<TrafficPoint>(); }
};

TEST_F(TrafficPointTest, EveryNextPointIsDrawnAboutEquallyOften) {
  TrafficPoint& junction = Point("Junction");
  TrafficPoint* next[] = {&Point("Left"), &Point("Ahead"), &Point("Right")};
  for (TrafficPoint* p : next) junction.nextPoints.emplace_back(p);
  std::map<TrafficPoint*, int> drawn;
  for (int i = 0; i < 3000; ++i) ++drawn[junction.RandomNextPoint()];
  // Checked before the loop because drawn[p] would insert a missing point with a count of zero. A
  // size of three also rules out a null draw if every point below has its count.
  EXPECT_EQ(drawn.size(), 3u);
  for (TrafficPoint* p : next) {
    // 3000 draws over three points average 1000 each, with a standard deviation of about 26, so
    // the bounds leave nearly four deviations either way.
    EXPECT_GT(drawn[p], 900) << p->gameObject().Name();
    EXPECT_LT(drawn[p], 1100) << p->gameObject().Name();
  }
  EXPECT_EQ(junction.NextPoint(), next[0]);
  EXPECT_TRUE(junction.HasNextPoint());
}

TEST_F(TrafficPointTest, OneNextPointAlwaysAndADeadEndNever) {
  TrafficPoint& road = Point("Road");
  TrafficPoint& end = Point("DeadEnd");
  road.nextPoints.emplace_back(&end);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(road.RandomNextPoint(), &end);
  EXPECT_FALSE(end.HasNextPoint());
  EXPECT_EQ(end.RandomNextPoint(), nullptr);
  EXPECT_EQ(end.NextPoint(), nullptr);
  // A graph point is a city point: queries find it as a trigger; cars may pass it until a
  // crosswalk controller lists it.
  ASSERT_NE(end.GetComponent<engine::SphereCollider>(), nullptr);
  EXPECT_TRUE(end.GetComponent<engine::SphereCollider>()->isTrigger);
  EXPECT_FALSE(end.IsCrosswalk);
  EXPECT_TRUE(end.IsCurrentCrosswalkPhase);
}

}  // namespace
