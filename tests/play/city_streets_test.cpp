// The city's streets as city life needs them: a traffic graph that holds together, junctions
// whose crosswalks run two phases over linked crossings, pavement, road and crossing areas in
// the baked mesh, pedestrian points on the pavement, the city life layers, the player's weapons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "city/crosswalk_controller.h"
#include "city/crosswalk_line.h"
#include "city/traffic_light.h"
#include "city/weapon_holder.h"
#include "city/weapon_manager.h"
#include "core/spawn_points.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/object/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "city/traffic_point.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;

constexpr int kPavement = 1 << 0, kRoad = 1 << 1, kCrossing = 1 << 2;
constexpr int kPedestrianMask = kPavement | kCrossing;

class CityStreetsTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    LoadCity();
  }
  /// The navigation area bit at a ground position; 0 off the mesh.
  static int AreaAt(float x, float z) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition({x, 0, z}, hit, 0.5f, engine::NavMesh::AllAreas)) return 0;
    return hit.mask;
  }
};

TEST_F(CityStreetsTest, TheGroundSpansFiveHundredMetresAndTheGraphHoldsTogether) {
  engine::Bounds ground;
  bool first = true;
  for (const char* slab : {"Ground/Rim/RimSouth", "Ground/Rim/RimNorth"}) {
    engine::GameObject* go = engine::GameObject::Find(slab);
    ASSERT_NE(go, nullptr) << slab;
    const engine::Bounds b = go->GetComponent<engine::Collider>()->bounds();
    if (first) ground = b, first = false;
    else ground.Encapsulate(b);
  }
  EXPECT_GE(ground.size().x, 500.0f);
  EXPECT_GE(ground.size().z, 500.0f);

  // Every graph point stands on a road lane and leads to its neighbours; exactly one is a dead
  // end. One network: a car from anywhere gets back to the centre's first point unless it ends
  // in the dead end, and from there it reaches every point but the lane out of the dead end
  // (where cars only start).
  const auto points = world_.FindObjectsOfType<TrafficPoint>(true);
  ASSERT_GT(points.size(), 150u);
  const TrafficPoint* deadEnd = nullptr;
  for (const TrafficPoint* p : points) {
    const engine::Vector3 at = p->transform().Position();
    EXPECT_EQ(AreaAt(at.x, at.z), kRoad) << p->gameObject().Name() << " at " << at.x << ", " << at.z;
    if (!p->HasNextPoint()) {
      EXPECT_EQ(deadEnd, nullptr);
      deadEnd = p;
    }
    for (const auto& n : p->nextPoints) {
      ASSERT_TRUE(n) << p->gameObject().Name();
      EXPECT_LT((n->transform().Position() - at).magnitude(), 30.0f);
    }
  }
  ASSERT_NE(deadEnd, nullptr);
  auto reach = [](const TrafficPoint* from) {
    std::set<const TrafficPoint*> seen{from};
    std::vector<const TrafficPoint*> todo{from};
    while (!todo.empty()) {
      const TrafficPoint* p = todo.back();
      todo.pop_back();
      for (const auto& n : p->nextPoints)
        if (seen.insert(n.Get()).second) todo.push_back(n.Get());
    }
    return seen;
  };
  const auto* start = engine::GameObject::Find("CityLife/Traffic/C-E/P0")->GetComponent<TrafficPoint>();
  const auto fromStart = reach(start);
  for (const TrafficPoint* p : points) {
    const std::string lane = p->transform().Parent()->gameObject().Name();
    if (lane != "DE-DJ") {
      EXPECT_TRUE(fromStart.count(p)) << lane;
    }
    const auto on = reach(p);
    EXPECT_TRUE(on.count(start) || on.count(deadEnd)) << lane;
  }
}

TEST_F(CityStreetsTest, EachJunctionRunsTwoPhasesOverLinkedCrossings) {
  const auto controllers = world_.FindObjectsOfType<CrosswalkController>();
  ASSERT_EQ(controllers.size(), 2u);
  for (CrosswalkController* c : controllers) {
    SCOPED_TRACE(c->gameObject().Name());
    ASSERT_EQ(c->phases.size(), 2u);
    for (const auto& phase : c->phases) {
      EXPECT_FALSE(phase.lights.empty());
      // each light shows its phase on its lamps: one lit, the state's own
      for (const auto& light : phase.lights) {
        ASSERT_TRUE(light);
        const char* lit = phase.State == CrosswalkPhaseState::GREEN    ? "Green"
                          : phase.State == CrosswalkPhaseState::YELLOW ? "Yellow"
                                                                       : "Red";
        for (const char* lamp : {"Red", "Yellow", "Green"}) {
          engine::Transform* t = light->transform().Find(lamp);
          ASSERT_NE(t, nullptr) << lamp;
          EXPECT_EQ(t->gameObject().ActiveSelf(), std::string(lamp) == lit) << light->gameObject().Name() << " " << lamp;
        }
      }
      EXPECT_EQ(phase.lights.size(), phase.points.size());
      ASSERT_FALSE(phase.crosswalks.empty());
      for (const auto& p : phase.points) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->IsCrosswalk);
      }
      for (const auto& line : phase.crosswalks) {
        ASSERT_TRUE(line);
        engine::OffMeshLink* link = line->NavLink();
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->IsInNavMesh());
        EXPECT_EQ(link->area, 2);
        // Kerb to kerb on the pavement, over a zebra in the crossing area that no pavement
        // touches: a pedestrian gets over only by the link.
        const engine::Vector3 from = line->from->Position(), to = line->to->Position();
        EXPECT_EQ(AreaAt(from.x, from.z), kPavement);
        EXPECT_EQ(AreaAt(to.x, to.z), kPavement);
        const engine::Vector3 mid = (from + to) * 0.5f;
        EXPECT_EQ(AreaAt(mid.x, mid.z), kCrossing);
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(from, to, kPedestrianMask, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
        link->activated = false;
        world_.Step();
        engine::NavMeshPath around;
        engine::NavMesh::CalculatePath(from, to, kPedestrianMask, around);
        EXPECT_TRUE(around.status != engine::NavMeshPathStatus::PathComplete ||
                    (around.corners.back() - to).magnitude() > 1.0f ||
                    around.corners.size() > path.corners.size() + 2)
            << "crossed without the link";
        link->activated = true;
        world_.Step();
      }
    }
  }
}

TEST_F(CityStreetsTest, PedestrianPointsStandOnThePavementOnTheirOwnLayer) {
  EXPECT_EQ(engine::LayerMask::LayerToName(10), "Traffic");
  EXPECT_EQ(engine::LayerMask::LayerToName(11), "Pedestrians");
  EXPECT_EQ(engine::LayerMask::LayerToName(14), "Points");
  EXPECT_EQ(engine::LayerMask::LayerToName(15), "TrafficPoints");
  for (int points : {14, 15})
    for (int layer : {0, 2, 4, 8, 9, 10, 11, 14, 15}) EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(points, layer)) << layer;
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(10, 11));
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(10, 8));
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(11, 0));

  auto* container = world_.FindObjectOfType<SpawnPoints>();
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->Count(), 100);
  for (const auto& t : container->points()) {
    const engine::Vector3 at = t->Position();
    EXPECT_EQ(t->gameObject().Layer(), 14);
    EXPECT_EQ(AreaAt(at.x, at.z), kPavement) << t->gameObject().Name();
    // what the pedestrian cycle's sphere query finds: the points, and no graph point
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 0.5f, 1 << 14)) EXPECT_EQ(c->transform().Parent(), &container->transform());
  }
  EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 0}, 300, 1 << 14).size(), 100u);
}

TEST_F(CityStreetsTest, ThePlayerOnFootHoldsTheWeaponsOfTheConfiguration) {
  WeaponManager* manager = WeaponManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(manager->weaponsConfig, nullptr);
  ASSERT_TRUE(manager->weaponHolder);
  EXPECT_EQ(manager->weaponHolder->transform().Parent()->gameObject().Name(), "Player");
}

}  // namespace
