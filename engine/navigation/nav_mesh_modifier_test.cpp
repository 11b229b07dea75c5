/*
 * Checks how navigation areas get into a baked mesh and how queries use them. One test builds a
 * scene of collider slabs, modifiers and a link, lets the scene-loaded notice bake it, then
 * samples points and plans paths under different area masks. The other bakes raw triangles with an
 * area for each floor and changes one area's cost between path queries. Both put the walkable
 * surface at height 0, so query points use y = 0.
 */
#include "engine/navigation/nav_mesh_modifier.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_system.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/navigation/register_navigation.h"
#include "engine/navigation/test_geometry.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

class NavMeshAreasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNavigationTypes(TypeRegistry::Global());
    RegisterAssetLoaders();
    Application::SetDataPath(testing::DataPath());
  }

  // A static slab whose top is at height 0 over [x0, x1] x [z0, z1].
  static GameObject* Slab(const char* name, float x0, float z0, float x1, float z1, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform().SetParent(parent);
    go->transform().SetPosition(Vector3((x0 + x1) / 2, -0.5f, (z0 + z1) / 2));
    go->AddComponent<BoxCollider>().size = Vector3(x1 - x0, 1, z1 - z0);
    return go;
  }

  // The override is on even for area 0, so the given area is applied rather than left to a
  // parent's modifier.
  static NavMeshModifier& Modifier(GameObject* go, int area, bool ignore = false) {
    auto& m = go->AddComponent<NavMeshModifier>();
    m.overrideArea = true;
    m.area = area;
    m.ignoreFromBuild = ignore;
    return m;
  }
};

TEST_F(NavMeshAreasTest, SceneBakeGivesEachSourceTheAreaOfItsNearestModifier) {
  World world;
  Slab("Pavement", 0, 0, 40, 10);
  Slab("Pavement", 0, 20, 40, 30);
  GameObject* roads = GameObject::Create("Roads");
  // Sits on an object without geometry of its own, so it acts only through the slabs parented to
  // it. The crossing is one of them too, but carries its own modifier with area 2.
  Modifier(roads, 3);
  Slab("Road", 0, 10, 18, 20, &roads->transform());
  Slab("Road", 22, 10, 40, 20, &roads->transform());
  Modifier(Slab("Crossing", 18, 10, 22, 20, &roads->transform()), 2);
  // Lies apart from the other slabs, which end at x = 40, so a hit at x = 60 could only come from
  // this one.
  Modifier(Slab("Hidden", 50, 0, 70, 10), 0, true);
  // A link made with the scene is part of its bake.
  GameObject* from = GameObject::Create("From");
  GameObject* to = GameObject::Create("To");
  from->transform().SetPosition(Vector3(30, 0, 8));
  to->transform().SetPosition(Vector3(30, 0, 22));
  auto& link = GameObject::Create("Link")->AddComponent<OffMeshLink>();
  link.startTransform = &from->transform();
  link.endTransform = &to->transform();
  link.area = 5;
  // This triggers the bake, so the slabs, modifiers and link ends must all be in place by now.
  world.NotifySceneLoaded(world.ActiveScene());
  ASSERT_TRUE(world.GetSystem<NavMeshSystem>().HasNavMesh());
  EXPECT_TRUE(link.IsInNavMesh());

  struct Case {
    const char* what;
    Vector3 at;
    int mask;
    int hitMask;  // 0: no hit
  } cases[] = {
      {"pavement", {5, 0, 5}, NavMesh::AllAreas, 1},
      {"road under its parent's modifier", {5, 0, 15}, NavMesh::AllAreas, 1 << 3},
      {"road is not pavement", {5, 0, 15}, 1, 0},
      {"crossing under its own modifier", {20, 0, 15}, NavMesh::AllAreas, 1 << 2},
      {"crossing by its mask", {20, 0, 15}, 1 << 2, 1 << 2},
      {"ignored geometry", {60, 0, 5}, NavMesh::AllAreas, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshHit hit;
    // A hitMask of 0 stands for an expected miss, and the fresh hit of each case then has to keep
    // its initial mask of 0.
    EXPECT_EQ(NavMesh::SamplePosition(c.at, hit, 0.5f, c.mask), c.hitMask != 0);
    EXPECT_EQ(hit.mask, c.hitMask);
  }
  // Pavement to pavement: over the crossing area, or over the link with its area.
  NavMeshPath path;
  // Mask 1 admits area 0 alone. The two pavements are separated by the band from z = 10 to 20, so
  // the path can't reach the far side.
  NavMesh::CalculatePath(Vector3(30, 0, 5), Vector3(30, 0, 25), 1, path);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  NavMesh::CalculatePath(Vector3(30, 0, 5), Vector3(30, 0, 25), 1 | 1 << 5, path);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  NavMesh::CalculatePath(Vector3(30, 0, 5), Vector3(30, 0, 25), 1 | 1 << 2, path);
  ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // The crossing spans x = 18 to 22 while both ends are at x = 30, so the path must bend to its
  // edge; 22.5 leaves half a metre of slack.
  EXPECT_TRUE(std::any_of(path.corners.begin(), path.corners.end(), [](auto& p) { return p.x < 22.5f; }));
}

TEST_F(NavMeshAreasTest, AreaCostsSteerPathsAroundDearAreas) {
  World world;
  // A road band across the middle, with a pavement strip around its left end.
  nav_test::Geometry g;
  g.AddFloor(0, 0, 30, 10, 0);
  g.AddFloor(0, 10, 5, 20, 0);
  g.AddFloor(5, 10, 30, 20, 3);
  g.AddFloor(0, 20, 30, 30, 0);
  ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, g.areas, NavMeshBuildSettings{}));
  struct Case {
    // Straight over costs 10 m of pavement plus 10 m of road: 20 at road cost 1, but 110 at cost
    // 10. The way round by the strip is about 42 m at cost 1, so it wins only in the second case.
    // The last case shows that lowering the cost restores the straight path without a new bake.
    float roadCost;
    bool around;
  } cases[] = {{1, false}, {10, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roadCost);
    NavMesh::SetAreaCost(3, c.roadCost);
    EXPECT_EQ(NavMesh::GetAreaCost(3), c.roadCost);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(20, 0, 5), Vector3(20, 0, 25), NavMesh::AllAreas, path));
    float left = 30;
    for (auto& p : path.corners) left = std::min(left, p.x);
    // The strip ends at x = 5, so a detour turns near there, while the straight path stays around
    // x = 20.
    EXPECT_EQ(left < 6, c.around);
  }
  // Out of range or below 1: refused, the cost stays.
  for (auto [area, cost] : {std::pair{-1, 2.0f}, {16, 2.0f}, {3, 0.5f}, {3, NAN}}) NavMesh::SetAreaCost(area, cost);
  // Still the 1 set by the last case, although 0.5 and NaN were tried on this same area.
  EXPECT_EQ(NavMesh::GetAreaCost(3), 1);
  // Bits 0, 2 and 3 give 1 + 4 + 8 = 13; an area outside the range gives an empty mask.
  EXPECT_EQ(NavMesh::AreaMask(0) | NavMesh::AreaMask(2) | NavMesh::AreaMask(3), 13);
  EXPECT_EQ(NavMesh::AreaMask(16), 0);
}

}  // namespace
}  // namespace engine
