/*
 * Bakes small floors, walls and blocks into navigation meshes and checks sampling, paths, raycasts
 * and agents against distances worked out from that geometry. The NavMesh calls name no world, so
 * tests that use them make a World first and read the resulting state back through its
 * NavMeshSystem. Many expected values rest on the bake keeping agentRadius (0.5 m) clear of walls
 * and outer edges, so a wall face at z 19 puts the mesh edge near 18.5. Later tests cover bad
 * settings and geometry, bakes from a scene's colliders, and equal output for different worker
 * counts.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_system.h"
#include "engine/navigation/navigation_settings.h"
#include "engine/navigation/register_navigation.h"
#include "engine/navigation/test_geometry.h"
#include "engine/navigation/tiled_nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

class NavMeshTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, always on the one global registry, so registering the
  // same types again has to be harmless.
  void SetUp() override { RegisterNavigationTypes(TypeRegistry::Global()); }
};

// A 40 x 40 m floor with a wall from x 10 to 30 across z 19 .. 21.
nav_test::Geometry FloorWithWall() {
  nav_test::Geometry g;
  g.AddFloor(0, 0, 40, 40);
  // Centre and size, not corners: 20 m wide around x 20, 2 m deep around z 20, and 3 m high around
  // y 1.5, so the wall stands on the floor at y 0.
  g.AddBox(Vector3(20, 1.5f, 20), Vector3(20, 3, 2));
  return g;
}

TEST_F(NavMeshTest, BakesTilesAndSamplesPositions) {
  World world;
  auto g = FloorWithWall();
  NavMeshBuildSettings s;
  s.tileSize = 32;  // 8 m tiles: several of them
  ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, s));
  auto& sys = world.GetSystem<NavMeshSystem>();
  // 40 m in 8 m tiles gives 5 x 5 = 25. The check is a lower bound because TileCount includes
  // layers, and one grid cell can hold several.
  EXPECT_GE(sys.TileCount(), 25);
  EXPECT_GT(sys.PolygonCount(), 0);

  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(5, 1, 5), hit, 2, NavMesh::AllAreas));
  EXPECT_TRUE(hit.hit);
  EXPECT_NEAR(hit.position.x, 5, 0.01f);
  EXPECT_NEAR(hit.position.y, 0, 0.01f);
  // The query point is 1 m straight above the floor, so the whole distance is vertical.
  EXPECT_NEAR(hit.distance, 1, 0.01f);
  // The mask is a bit per area, not an area number: area 0 reads as 1 << 0 = 1.
  EXPECT_EQ(hit.mask, 1);
  // Too far above, and with a mask that admits no area present.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(5, 10, 5), hit, 2, NavMesh::AllAreas));
  EXPECT_FALSE(hit.hit);
  EXPECT_TRUE(std::isinf(hit.position.x));
  // The point itself lies on the floor, so only the mask can make this fail.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(5, 0, 5), hit, 2, 1 << 3));
  // Walls stay agentRadius clear.
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(20, 0, 18.9f), hit, 2, NavMesh::AllAreas));
  // The point asked for is 0.1 m from the wall face, inside the clearance, so the answer must be
  // pushed back. The exact edge would be 19 - 0.5 = 18.5; the 0.3 allows for the mesh edge not
  // falling exactly there.
  EXPECT_LE(hit.position.z, 19 - s.agentRadius + 0.3f);
}

TEST_F(NavMeshTest, CalculatePathGoesAroundTheWall) {
  World world;
  auto g = FloorWithWall();
  ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, NavMeshBuildSettings{}));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(20, 0, 10), Vector3(20, 0, 30), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // Start, two turns around one end of the wall, and the target make the least possible count of
  // four.
  ASSERT_GE(path.corners.size(), 4u);
  EXPECT_NEAR(path.corners.front().z, 10, 0.01f);
  EXPECT_NEAR(path.corners.back().z, 30, 0.01f);
  // Around an end of the wall (x 10 or 30), not through it.
  float widest = 0;
  for (auto& c : path.corners) widest = std::max(widest, std::fabs(c.x - 20));
  EXPECT_GE(widest, 10);
  // Each half of the detour covers about 10 m sideways and 9.5 m forward, about 13.8 m, so the
  // bound is 2 * 13.8 - 0.5, or about 27.1 m. A path straight through the wall would be only 20 m
  // long.
  EXPECT_GT(path.Length(), 2 * std::sqrt(10.0f * 10 + 9.5f * 9.5f) - 0.5f);

  // A straight run needs only its two ends.
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 5), Vector3(5, 0, 35), NavMesh::AllAreas, path));
  // The path object still held the detour's corners, so this also shows that a new result replaces
  // the old one instead of adding to it.
  EXPECT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(path.Length(), 30, 0.05f);

  // Ends off the mesh.
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(5, 0, 5), Vector3(100, 0, 5), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  // A failed call must empty the path as well: it held the two corners of the straight run just
  // before.
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, AreaMasksAndUnreachableTargets) {
  World world;
  // Area 0 over x 0..20, area 1 over x 20..40, and an island of area 0 beyond a gap.
  nav_test::Geometry g;
  g.AddFloor(0, 0, 20, 20, 0);
  g.AddFloor(20, 0, 40, 20, 1);
  g.AddFloor(45, 0, 60, 20, 0);
  ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, g.areas, NavMeshBuildSettings{}));
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(35, 0, 10), hit, 1, NavMesh::AllAreas));
  EXPECT_EQ(hit.mask, 1 << 1);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 10), Vector3(35, 0, 10), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // Area 0 only: the target is not on an admitted polygon.
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(5, 0, 10), Vector3(35, 0, 10), 1 << 0, path));
  // The island is on the mesh but out of reach: the path ends at the nearest reachable point.
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 10), Vector3(55, 0, 10), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  // The second floor ends at x 40, less the 0.5 m clearance. The island starts at 45, too far away
  // to join up.
  EXPECT_NEAR(path.corners.back().x, 40 - 0.5f, 0.3f);
  // An agent sent there walks to that point and reports the path partial.
  GameObject* go = GameObject::Create("Walker");
  go->transform().SetPosition(Vector3(5, 0, 10));
  auto& agent = go->AddComponent<NavMeshAgent>();
  ASSERT_TRUE(agent.SetDestination(Vector3(55, 0, 10)));
  world.StepSeconds(1);
  EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
  // Reachable mesh ends at x 39.5 and the target is at x 55, so at least 15.5 m remain however far
  // the agent has walked. A distance measured only to the end of the partial path could fall below
  // that.
  EXPECT_GT(agent.RemainingDistance(), 15);  // at least the straight line to the real target
}

TEST_F(NavMeshTest, RaycastStopsAtTheMeshEdge) {
  World world;
  auto g = FloorWithWall();
  ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, NavMeshBuildSettings{}));
  NavMeshHit hit;
  // True means the ray was blocked, not that it got through; a clear ray returns false.
  EXPECT_TRUE(NavMesh::Raycast(Vector3(20, 0, 10), Vector3(20, 0, 30), hit, NavMesh::AllAreas));
  EXPECT_TRUE(hit.hit);
  EXPECT_NEAR(hit.position.z, 18.5f, 0.3f);
  // From z 10 to the mesh edge at 18.5, which is 0.5 m short of the wall itself.
  EXPECT_NEAR(hit.distance, 8.5f, 0.3f);
  // The normal points away from the wall, back towards the ray's start.
  EXPECT_NEAR(hit.normal.z, -1, 0.05f);
  EXPECT_FALSE(NavMesh::Raycast(Vector3(5, 0, 5), Vector3(5, 0, 35), hit, NavMesh::AllAreas));
  EXPECT_FALSE(hit.hit);
  // With nothing in the way, the hit position is the ray's target.
  EXPECT_NEAR(hit.position.z, 35, 0.01f);
}

TEST_F(NavMeshTest, BadSettingsAreLoggedAndClamped) {
  // The set function spoils one field of otherwise default settings and check tells whether the
  // value the system kept is usable. The field name is also the text looked for in the warning, so
  // warnings have to name the field.
  struct Case {
    const char* field;
    void (*set)(NavMeshBuildSettings&);
    bool (*check)(const NavMeshBuildSettings&);
  };
  // NaN needs no check of its own, since NaN > 0 is false and an uncorrected agentHeight would
  // fail. tileSize appears twice to cover both ends of its range, 16 to 255.
  const Case cases[] = {
      {"agentRadius", [](NavMeshBuildSettings& s) { s.agentRadius = 0; }, [](const NavMeshBuildSettings& s) { return s.agentRadius > 0; }},
      {"cellSize", [](NavMeshBuildSettings& s) { s.cellSize = 0; }, [](const NavMeshBuildSettings& s) { return s.cellSize > 0; }},
      {"cellHeight", [](NavMeshBuildSettings& s) { s.cellHeight = -1; }, [](const NavMeshBuildSettings& s) { return s.cellHeight > 0; }},
      {"agentHeight", [](NavMeshBuildSettings& s) { s.agentHeight = std::numeric_limits<float>::quiet_NaN(); },
       [](const NavMeshBuildSettings& s) { return s.agentHeight > 0; }},
      {"maxSlope", [](NavMeshBuildSettings& s) { s.maxSlope = 120; }, [](const NavMeshBuildSettings& s) { return s.maxSlope <= 60; }},
      {"stepHeight", [](NavMeshBuildSettings& s) { s.stepHeight = 5; }, [](const NavMeshBuildSettings& s) { return s.stepHeight < s.agentHeight; }},
      {"tileSize", [](NavMeshBuildSettings& s) { s.tileSize = 0; }, [](const NavMeshBuildSettings& s) { return s.tileSize >= 16; }},
      {"tileSize", [](NavMeshBuildSettings& s) { s.tileSize = 1000; }, [](const NavMeshBuildSettings& s) { return s.tileSize <= 255; }},
      {"workerCount", [](NavMeshBuildSettings& s) { s.workerCount = -2; }, [](const NavMeshBuildSettings& s) { return s.workerCount == 0; }},
  };
  nav_test::Geometry g;
  g.AddFloor(0, 0, 20, 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    World world;
    NavMeshBuildSettings s;
    c.set(s);
    // Made anew for each case, so the count of one warning below belongs to this bake alone.
    LogCapture log;
    ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, s));
    EXPECT_EQ(log.Count(LogType::Warning, c.field), 1);
    EXPECT_TRUE(c.check(world.GetSystem<NavMeshSystem>().BuildSettings()));
    NavMeshHit hit;
    // A corrected value has to give a mesh that works, not merely pass the range check.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(10, 0, 10), hit, 1, NavMesh::AllAreas));
  }
  // Good settings log nothing.
  LogCapture log;
  EXPECT_EQ(NavMeshBuildSettings{}.Validated().cellSize, NavMeshBuildSettings{}.cellSize);
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(NavMeshTest, BadGeometryIsSkippedNotFatal) {
  World world;
  nav_test::Geometry g;
  g.AddFloor(0, 0, 20, 20);
  g.triangles.insert(g.triangles.end(), {0, 1, 99, 0, 1});  // one index out of range, two stray indices
  g.vertices.push_back(Vector3(std::numeric_limits<float>::infinity(), 0, 0));
  // Inserted ahead of the two stray indices to keep the groups of three aligned: (0, 1, 99), (0,
  // 1, infinite vertex), then 0, 1 left over. Appended at the end, the strays would pair with the
  // new indices as (0, 1, 0), and the infinite vertex would be in the leftover pair, in no
  // triangle.
  g.triangles.insert(g.triangles.end() - 2, {0, 1, static_cast<int>(g.vertices.size()) - 1});
  LogCapture log;
  EXPECT_TRUE(NavMesh::Bake(g.vertices, g.triangles, NavMeshBuildSettings{}));
  EXPECT_EQ(log.Count(LogType::Warning, "out of range"), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "non-finite"), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "multiple of 3"), 1);
  NavMeshHit hit;
  // The floor's own triangles must survive the bad ones beside them.
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(10, 0, 10), hit, 1, NavMesh::AllAreas));

  // Too large for the tile grid (a stray far vertex): refused with an error, not a crash.
  log.Clear();
  nav_test::Geometry far;
  far.AddFloor(0, 0, 20, 20);
  // At 1e20 a float cannot hold a step of 1, so this floor has no width in x, but its vertices
  // still stretch the bounds far beyond any usable tile grid.
  far.AddFloor(1e20f, 0, 1e20f + 1, 1);
  EXPECT_FALSE(NavMesh::Bake(far.vertices, far.triangles, NavMeshBuildSettings{}));
  EXPECT_EQ(log.Count(LogType::Error, "too many tiles"), 1);

  // Nothing usable: no mesh, queries answer "nothing".
  log.Clear();
  EXPECT_FALSE(NavMesh::Bake({}, {}, NavMeshBuildSettings{}));
  EXPECT_EQ(log.Count(LogType::Warning, "no usable triangles"), 1);
  // The first bake in this test did produce a mesh, so this also shows that it does not outlive
  // the failed bakes.
  EXPECT_FALSE(world.GetSystem<NavMeshSystem>().HasNavMesh());
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(10, 0, 10), hit, 1, NavMesh::AllAreas));
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(1, 0, 1), Vector3(2, 0, 2), NavMesh::AllAreas, path));
  EXPECT_FALSE(NavMesh::Raycast(Vector3(1, 0, 1), Vector3(2, 0, 2), hit, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, SceneLoadBakesTheStaticColliders) {
  RegisterAssetLoaders();
  Application::SetDataPath(testing::DataPath());
  World world;
  // Fetched before the scene is announced, so the system exists to receive SceneLoaded and bakes
  // right then. The world named late below covers the other order.
  auto& sys = world.GetSystem<NavMeshSystem>();
  GameObject* ground = GameObject::Create("Ground");
  // Half of the 1 m thickness lies below the centre, which puts the top face at y 0. Together the
  // two boxes repeat the layout of FloorWithWall as colliders.
  ground->transform().SetPosition(Vector3(20, -0.5f, 20));
  ground->AddComponent<BoxCollider>().size = Vector3(40, 1, 40);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition(Vector3(20, 1.5f, 20));
  wall->AddComponent<BoxCollider>().size = Vector3(20, 3, 2);
  world.NotifySceneLoaded(world.ActiveScene());
  ASSERT_TRUE(sys.HasNavMesh());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(20, 0, 10), Vector3(20, 0, 30), NavMesh::AllAreas, path));
  EXPECT_GE(path.corners.size(), 4u);
  EXPECT_NEAR(path.corners.front().y, 0, 0.2f);

  // A system first used after the scene loaded bakes at its first frame.
  {
    // GameObject::Create names no world, so the objects made in this block have to land in the
    // inner world while it lives, although the outer one still exists.
    World late;
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition(Vector3(10, -0.5f, 10));
    floor->AddComponent<BoxCollider>().size = Vector3(20, 1, 20);
    late.NotifySceneLoaded(late.ActiveScene());  // no navigation yet
    GameObject* walker = GameObject::Create("Walker");
    walker->transform().SetPosition(Vector3(5, 0, 5));
    auto& agent = walker->AddComponent<NavMeshAgent>();
    // One step is enough, because the system's work before the behaviours' Update includes the
    // overdue bake.
    late.Step();
    EXPECT_TRUE(agent.IsOnNavMesh());
  }

  // A scene that carries a surface has its mesh at load, before any frame or query.
  {
    World marked;
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition(Vector3(10, -0.5f, 10));
    floor->AddComponent<BoxCollider>().size = Vector3(20, 1, 20);
    GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    // FindSystem can answer null, whereas GetSystem would make the system and hide the point:
    // adding the surface alone must have created it before the load.
    ASSERT_NE(marked.FindSystem<NavMeshSystem>(), nullptr);
    marked.NotifySceneLoaded(marked.ActiveScene());
    EXPECT_TRUE(marked.FindSystem<NavMeshSystem>()->HasNavMesh());
  }

  // The next scene has no static geometry: the old mesh goes.
  Destroy(ground);
  Destroy(wall);
  // The step stands between destroying the colliders and the load because the rebake reads the
  // physics world's static geometry, which must no longer hold them.
  world.Step();
  world.NotifySceneLoaded(world.ActiveScene());
  EXPECT_FALSE(sys.HasNavMesh());
}

// Every byte the bake produced: the tile cache's layers and the navigation mesh's tiles.
std::vector<unsigned char> MeshBytes(const nav::TiledNavMesh& mesh) {
  // Slots are read in index order, so equal bytes also require tiles to be added in the same
  // order. A navigation mesh tile's data includes the links to its neighbours, which Detour fills
  // in as tiles are added.
  std::vector<unsigned char> out;
  const dtTileCache& cache = *mesh.tileCache;
  // getTileCount is the cache's capacity, not the number of tiles in use, so empty slots have to
  // be skipped by their null header.
  for (int i = 0; i < cache.getTileCount(); ++i)
    if (const dtCompressedTile* t = cache.getTile(i); t && t->header)
      out.insert(out.end(), t->data, t->data + t->dataSize);
  const dtNavMesh& nm = *mesh.navMesh;
  for (int i = 0; i < nm.getMaxTiles(); ++i)
    if (const dtMeshTile* t = nm.getTile(i); t && t->header) out.insert(out.end(), t->data, t->data + t->dataSize);
  return out;
}

TEST_F(NavMeshTest, BakeIsTheSameWhateverTheWorkerCount) {
  // 96 x 96 m in 8 m tiles (144 tiles): a floor, blocks, a bridge (two layers) and a second area.
  nav_test::Geometry g;
  g.AddFloor(0, 0, 96, 96);
  for (int i = 0; i < 9; ++i)
    g.AddBox(Vector3(12.0f + 30 * static_cast<float>(i % 3), 2, 12.0f + 30 * static_cast<float>(i / 3)),
             Vector3(9, 4, 7 + static_cast<float>(i)));
  g.AddFloor(40, 20, 46, 80, 0, 3);
  g.AddFloor(60, 60, 90, 90, 2, 0.1f);
  NavMeshBuildSettings s;
  s.tileSize = 32;
  s.workerCount = 1;
  // Calls the builder directly, without a World, so the settings must be passed through Validated
  // here. One worker gives the reference result.
  auto reference = nav::BuildTiledNavMesh(g.vertices, g.triangles, g.areas, s.Validated());
  ASSERT_TRUE(reference);
  std::vector<unsigned char> expected = MeshBytes(*reference);
  // Guards the comparison below, which would mean little if both bakes came out nearly empty.
  ASSERT_GT(expected.size(), 100000u);
  for (int workers : {8, 3, 0}) {
    s.workerCount = workers;
    auto mesh = nav::BuildTiledNavMesh(g.vertices, g.triangles, g.areas, s.Validated());
    ASSERT_TRUE(mesh) << workers;
    // Comparing inside EXPECT_TRUE keeps a failure message down to the worker count instead of
    // printing the byte vectors.
    EXPECT_TRUE(MeshBytes(*mesh) == expected) << workers << " workers";
  }
}

TEST_F(NavMeshTest, ShippedSettingsLoad) {
  RegisterAssetLoaders();
  Application::SetDataPath(testing::DataPath());
  // Drops assets loaded by earlier tests, so the settings come from the data path set just above.
  Resources::UnloadAll();
  NavMeshBuildSettings s = NavigationSettings::Load();
  EXPECT_FLOAT_EQ(s.agentRadius, 0.5f);
  EXPECT_FLOAT_EQ(s.cellSize, 0.25f);
  EXPECT_EQ(s.tileSize, 64);
  EXPECT_EQ(s.workerCount, 0);
  EXPECT_EQ(NavigationSettings::LoadAvoidanceQuality(), ObstacleAvoidanceType::HighQualityObstacleAvoidance);
}

}  // namespace
}  // namespace engine
