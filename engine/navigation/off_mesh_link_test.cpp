/*
 * Checks links against a small baked street, by path queries and by agents that walk. Each test
 * bakes the street, makes a link and steps the world once so that the link enters the mesh before
 * anything is asked of it. Path tests tell the link from the road by looking for a path corner
 * near the link's end. Agent tests step until the agent boards, then check how it leaves.
 */
#include "engine/navigation/off_mesh_link.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_system.h"
#include "engine/navigation/register_navigation.h"
#include "engine/navigation/test_geometry.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

constexpr int kPavement = 0, kCrossing = 2, kRoad = 3;
// One bit per area: crossing 2 gives mask 4, road 3 gives mask 8, so pavement and crossing
// together are 5.
constexpr int kPavementMask = 1 << kPavement, kCrossingMask = 1 << kCrossing, kRoadMask = 1 << kRoad;

// Two pavements (z 0..10 and 20..30) on either side of a road, 40 m long; one link over the road
// at x 20 unless moved.
class OffMeshLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterNavigationTypes(TypeRegistry::Global()); }

  // The three floors share their edges at z 10 and 20, so the mesh is connected and only the area
  // mask keeps a path off the road.
  static void BakeStreet() {
    nav_test::Geometry g;
    g.AddFloor(0, 0, 40, 10, kPavement);
    g.AddFloor(0, 10, 40, 20, kRoad);
    g.AddFloor(0, 20, 40, 30, kPavement);
    // ASSERT_TRUE returns from this function only, which is why it must be void; the calling test
    // goes on after a failed bake.
    ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, g.areas, NavMeshBuildSettings{}));
  }

  // The ends lie at z 8 and 22, two metres inside each pavement. The fields are filled in after
  // AddComponent, so the world has to step before the link can be relied on.
  static OffMeshLink& MakeLink(float x, bool autoUpdate = true) {
    GameObject* go = GameObject::Create("Crossing");
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    from->transform().SetPosition(Vector3(x, 0, 8));
    to->transform().SetPosition(Vector3(x, 0, 22));
    auto& link = go->AddComponent<OffMeshLink>();
    link.startTransform = &from->transform();
    link.endTransform = &to->transform();
    link.area = kCrossing;
    link.autoUpdatePositions = autoUpdate;
    return link;
  }

  // The path between the pavements crosses at x (near one of its corners), or not at all.
  static bool CrossesAt(const Vector3& from, const Vector3& to, int mask, float x) {
    NavMeshPath path;
    // A partial path may also have corners near the link, so only a complete one counts.
    if (!NavMesh::CalculatePath(from, to, mask, path) || path.status != NavMeshPathStatus::PathComplete) return false;
    // Looks at the end at z 8 only, so it fits paths that start on the near pavement.
    for (auto& c : path.corners)
      if (std::fabs(c.x - x) < 1.0f && std::fabs(c.z - 8) < 1.5f) return true;
    return false;
  }

  static NavMeshAgent& MakeAgent(const Vector3& at, int mask) {
    GameObject* go = GameObject::Create("Walker");
    go->transform().SetPosition(at);
    auto& agent = go->AddComponent<NavMeshAgent>();
    agent.areaMask = mask;
    agent.speed = 3;
    return agent;
  }

  // Counts 60 steps to the second, so 10 seconds allow 600 steps; takes none if the agent is on a
  // link already.
  static bool StepUntilOnLink(World& world, NavMeshAgent& agent, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !agent.IsOnOffMeshLink(); ++i) world.Step();
    return agent.IsOnOffMeshLink();
  }
};

TEST_F(OffMeshLinkTest, PathsUseTheLinkOnlyWhenItsAreaAndDirectionAllowIt) {
  World world;
  BakeStreet();
  auto& link = MakeLink(20);
  world.Step();
  ASSERT_TRUE(link.IsInNavMesh());
  // Both points are 15 m from the link in x, so a path straight over the road has no corner near x
  // 20 and can't pass for one over the link.
  const Vector3 a(5, 0, 5), b(5, 0, 25);
  struct Case {
    const char* what;
    int mask;
    bool activated, biDirectional, reverse;
    bool complete, viaLink;
  } cases[] = {
      {"pavement only: no way over", kPavementMask, true, true, false, false, false},
      {"pavement and crossing: over the link", kPavementMask | kCrossingMask, true, true, false, true, true},
      {"pavement and road: straight over the road", kPavementMask | kRoadMask, true, true, false, true, false},
      {"deactivated link", kPavementMask | kCrossingMask, false, true, false, false, false},
      {"two-way link, backwards", kPavementMask | kCrossingMask, true, true, true, true, true},
      {"one-way link, backwards", kPavementMask | kCrossingMask, true, false, true, false, false},
      {"one-way link, forwards", kPavementMask | kCrossingMask, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one link, so both switches are set each time and nothing is left over from
    // the case before. The step after them brings the change into the mesh.
    link.activated = c.activated;
    link.biDirectional = c.biDirectional;
    world.Step();
    // Only activated decides this: a one-way link is in the mesh even when the path asks for the
    // wrong direction.
    EXPECT_EQ(link.IsInNavMesh(), c.activated);
    NavMeshPath path;
    NavMesh::CalculatePath(c.reverse ? b : a, c.reverse ? a : b, c.mask, path);
    EXPECT_EQ(path.status == NavMeshPathStatus::PathComplete, c.complete);
    if (c.complete) {
      bool via = false;
      // The corner to look for is where the path gets on: z 8 going forwards, z 22 going
      // backwards.
      for (auto& p : path.corners) via |= std::fabs(p.x - 20) < 1.0f && std::fabs(p.z - (c.reverse ? 22 : 8)) < 1.5f;
      EXPECT_EQ(via, c.viaLink);
    }
  }
}

TEST_F(OffMeshLinkTest, LinkFollowsItsTransformsOrStaysUntilUpdated) {
  World world;
  BakeStreet();
  auto& follows = MakeLink(10, true);
  world.Step();
  // At x 25 the points are at least 5 m from each place the link takes (10, 30 and 20), so a
  // corner found there comes from the link.
  const Vector3 a(25, 0, 5), b(25, 0, 25);
  const int mask = kPavementMask | kCrossingMask;
  EXPECT_TRUE(CrossesAt(a, b, mask, 10));
  follows.startTransform->SetPosition(Vector3(30, 0, 8));
  follows.endTransform->SetPosition(Vector3(30, 0, 22));
  world.Step();
  EXPECT_TRUE(CrossesAt(a, b, mask, 30));
  EXPECT_FALSE(CrossesAt(a, b, mask, 10));

  follows.autoUpdatePositions = false;
  follows.startTransform->SetPosition(Vector3(20, 0, 8));
  follows.endTransform->SetPosition(Vector3(20, 0, 22));
  world.Step();
  // The transforms are at x 20 now, but the mesh still holds the link at 30.
  EXPECT_TRUE(CrossesAt(a, b, mask, 30));
  follows.UpdatePositions();
  world.Step();
  EXPECT_TRUE(CrossesAt(a, b, mask, 20));

  // Carving rebuilds the link's tile; the link stays in it.
  GameObject* car = GameObject::Create("ParkedCar");
  car->transform().SetPosition(Vector3(24, 0.5f, 6));
  auto& box = car->AddComponent<NavMeshObstacle>();
  box.shape = NavMeshObstacleShape::Box;
  box.size = Vector3(2, 1, 4);
  box.carving = true;
  box.carveOnlyStationary = false;
  world.Step();
  NavMeshHit hit;
  // Shows that the hole was really cut, so the next check does run on a rebuilt tile.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(24, 0, 6), hit, 0.3f, NavMesh::AllAreas));
  EXPECT_TRUE(CrossesAt(a, b, mask, 20));

  // A destroyed link leaves paths at once.
  DestroyImmediate(&follows.gameObject());
  NavMeshPath path;
  NavMesh::CalculatePath(a, b, mask, path);
  // No step lies between the destruction and the query; without the link the path can only end on
  // the near side.
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(OffMeshLinkTest, AgentOnALinkKnowsItAndCrossesOrCompletesIt) {
  struct Case {
    const char* what;
    bool autoTraverse;
    bool complete;  // the owner completes the link as soon as the agent is on it
    bool reverse;
  } cases[] = {
      {"crosses by itself", true, false, false},
      {"completed at once", true, true, false},
      {"waits on the link until completed", false, true, false},
      {"backwards over a two-way link", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world per case, so no agent or link of an earlier case is left in it.
    World world;
    BakeStreet();
    auto& link = MakeLink(20);
    const Vector3 a(20, 0, 3), b(20, 0, 27);
    auto& agent = MakeAgent(c.reverse ? b : a, kPavementMask | kCrossingMask);
    agent.autoTraverseOffMeshLink = c.autoTraverse;
    world.Step();
    ASSERT_TRUE(agent.SetDestination(c.reverse ? a : b));
    EXPECT_FALSE(agent.CurrentOffMeshLinkData().valid);
    ASSERT_TRUE(StepUntilOnLink(world, agent, 10));
    const OffMeshLinkData& data = agent.CurrentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_EQ(data.offMeshLink.Get(), &link);
    const float near = c.reverse ? 22 : 8, far = c.reverse ? 8 : 22;
    EXPECT_NEAR(data.startPos.z, near, 1.0f);
    EXPECT_NEAR(data.endPos.z, far, 1.0f);
    EXPECT_NEAR(data.endPos.x, 20, 1.0f);
    // A copy, because data is a reference to the agent's own record and completing the link makes
    // that invalid.
    const Vector3 end = data.endPos;
    if (!c.autoTraverse) {
      // Held at the link's start, however long.
      for (int i = 0; i < 120; ++i) world.Step();
      EXPECT_TRUE(agent.IsOnOffMeshLink());
      // 120 steps at speed 3 would carry a walking agent about 6 m, well past this tolerance.
      EXPECT_NEAR(agent.transform().Position().z, near, 1.5f);
    }
    if (c.complete) {
      agent.CompleteOffMeshLink();
      EXPECT_FALSE(agent.IsOnOffMeshLink());
      EXPECT_FALSE(agent.CurrentOffMeshLinkData().valid);
      // Completing puts the agent on the link's end itself, without walking there.
      EXPECT_LT(Vector3::Distance(agent.transform().Position(), end), 0.01f);
    }
    // Then on to the destination, over the far pavement.
    bool arrived = false;
    // 600 steps at speed 3 are enough for 30 m; from the link's start to the destination it is
    // about 19 m.
    for (int i = 0; i < 600 && !arrived; ++i) {
      world.Step();
      // The path checks come first, so a small distance reported without a finished path isn't
      // taken for arrival.
      arrived = agent.HasPath() && !agent.PathPending() && agent.RemainingDistance() < 0.3f;
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    EXPECT_NEAR(agent.transform().Position().z, c.reverse ? 3 : 27, 0.5f);
  }
}

TEST_F(OffMeshLinkTest, AgentMovedOffALinkByItsOwnerLeavesIt) {
  World world;
  BakeStreet();
  MakeLink(20);
  auto& agent = MakeAgent(Vector3(20, 0, 3), kPavementMask | kCrossingMask);
  // Keeps the agent waiting on the link, so it is certain to be there when Warp moves it.
  agent.autoTraverseOffMeshLink = false;
  world.Step();
  ASSERT_TRUE(agent.SetDestination(Vector3(20, 0, 27)));
  ASSERT_TRUE(StepUntilOnLink(world, agent, 10));
  // Lands on the same pavement, 10 m to the side of the link, so the agent has to walk back to it.
  ASSERT_TRUE(agent.Warp(Vector3(30, 0, 3)));
  EXPECT_FALSE(agent.IsOnOffMeshLink());
  EXPECT_FALSE(agent.CurrentOffMeshLinkData().valid);
  // It keeps its destination and reaches the link again.
  EXPECT_TRUE(StepUntilOnLink(world, agent, 10));
}

}  // namespace
}  // namespace engine
