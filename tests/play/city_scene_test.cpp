// The demo city as shipped: it loads whole, bakes walkable roads, and its parts stand where
// the game's rules need them (the wall on the in-car display's wall layers, the water volumes
// below the ground, the build list around it).
#include <gtest/gtest.h>

#include "driving/car_canvas.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/navigation/nav_mesh_system.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;

TEST_F(CityTest, TheCityLoadsWholeAndBakesItsRoadsForWalking) {
  EXPECT_EQ(engine::SceneManager::BuildScenes(),
            (std::vector<std::string>{"startup", "main_menu", "play", "online", "play_extra", "loading"}));
  FirstStart();
  engine::LogCapture log;
  LoadCity();
  for (const auto& e : log.Entries()) EXPECT_NE(e.type, engine::LogType::Error) << e.message;

  EXPECT_GT(world_.GetSystem<engine::NavMeshSystem>().TileCount(), 0);
  // From the free garage's apron up the main street to the far end of the city, and across to
  // the shop garage: one walkable network.
  struct Case {
    engine::Vector3 from, to;
  } cases[] = {{{-10, 0, -60}, {0, 0, 95}}, {{-10, 0, -60}, {-10, 0, 60}}, {{-10, 0, -60}, {95, 0, 0}}};
  for (const auto& c : cases) {
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(c.from, c.to, engine::NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT((path.corners.back() - c.to).magnitude(), 1.0f);
  }
}

TEST_F(CityTest, TheWallStandsOnTheWallLayersAndTheWaterBelowTheGround) {
  FirstStart();
  LoadCity();
  auto* canvas = world_.FindObjectOfType<CarCanvas>(true);
  ASSERT_NE(canvas, nullptr);
  // A line across the drive-out meets the wall (and only solid geometry counts).
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Linecast({0, 1, -63}, {12, 1, -63}, hit, canvas->wallLayers.value,
                                        engine::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Wall");
  EXPECT_NEAR(hit.point.x, 8.0f, 0.01f);

  // A car that sinks to the lake bed is inside the under-water volume and below the surface one.
  engine::GameObject* under = engine::GameObject::Find("Lake/UnderWater");
  engine::GameObject* surface = engine::GameObject::Find("Lake/Surface");
  ASSERT_NE(under, nullptr);
  ASSERT_NE(surface, nullptr);
  const engine::Bounds u = under->GetComponent<engine::Collider>()->bounds();
  const engine::Bounds s = surface->GetComponent<engine::Collider>()->bounds();
  EXPECT_NEAR(u.min().y, -4.0f, 0.01f);
  EXPECT_LT(u.max().y, 0.0f);
  EXPECT_NEAR(s.min().y, u.max().y, 0.01f);
  EXPECT_GT(s.max().y, 0.0f);
}

}  // namespace
