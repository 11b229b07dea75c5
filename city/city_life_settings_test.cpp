/*
 * Checks the settings' code defaults and, separately, the values of the shipped asset, then the
 * mask and name helpers, the copy onto an agent, the trigger a city point sets up and the merged
 * renderer box. Curves are compared by evaluating them at chosen ratios, so a test fails when the
 * shape between the keys changes, not just the keys. Tests of plain values build their own
 * settings or config and leave the shared asset alone.
 */
#include "city/city_life_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/city_life_point.h"
#include "city/city_life_utility.h"
#include "city/city_test_support.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"

namespace {

// The world is a member, so it exists before SetUp registers the types, and each test starts with
// a new one.
class CityLifeSettingsTest : public CityTest {
 protected:
  engine::World world;
};

TEST_F(CityLifeSettingsTest, TheCodeDefaultCurvesAreTheOnesTrafficIsTunedFrom) {
  CityLifeSettings defaults;
  struct Case {
    float ratio, brake;
  };
  // 1.25 lies halfway between the keys at 1 and 1.5; with flat tangents on both sides the curve is
  // at half its height there, 0.5.
  for (Case c : {Case{1.0f, 1}, Case{0.8f, 0}, Case{1.5f, 0}, Case{1.25f, 0.5f}})
    EXPECT_NEAR(defaults.brakeForceCurve.Evaluate(c.ratio), c.brake, 1e-5f) << "distance ratio " << c.ratio;
  EXPECT_FLOAT_EQ(defaults.brakeForceAtStearing.Evaluate(0), 0.3f);
  EXPECT_FLOAT_EQ(defaults.brakeForceAtStearing.Evaluate(1), 0);
  EXPECT_FLOAT_EQ(defaults.citizenConfig.updateTime, 0.25f);
  EXPECT_EQ(defaults.citizenConfig.collisionMask, -1);
  EXPECT_FLOAT_EQ(defaults.citizenConfig.navMeshAgentConfig.radius, 0.25f);
}

TEST_F(CityLifeSettingsTest, TheShippedAssetHoldsFullBrakeBeforeARedPointAndNoneOnStraights) {
  CityLifeSettings* shipped = CityLifeSettings::Instance();
  ASSERT_NE(shipped, nullptr);
  // The second call has to come from the world's cache, so the pointer itself is compared.
  EXPECT_EQ(CityLifeSettings::Instance(), shipped);
  // A car closer to a red point than its stop distance keeps braking fully, so it waits.
  struct Case {
    float ratio, brake;
  };
  // The default curve gives 0 at 0.8 and the asset gives 1, so this case also shows that the
  // asset's own curve was read.
  for (Case c : {Case{0, 1}, Case{0.3f, 1}, Case{0.8f, 1}, Case{1, 1}, Case{1.25f, 0.5f}, Case{1.5f, 0}, Case{2, 0}})
    EXPECT_NEAR(shipped->brakeForceCurve.Evaluate(c.ratio), c.brake, 1e-5f) << "distance ratio " << c.ratio;
  // The asset runs opposite to the code default, which starts at 0.3 and falls to 0 at full
  // steering.
  EXPECT_FLOAT_EQ(shipped->brakeForceAtStearing.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(shipped->brakeForceAtStearing.Evaluate(1), 0.3f);
  EXPECT_EQ(shipped->citizenConfig.prefabNames.size(), 2u);
  EXPECT_EQ(shipped->trafficConfig.prefabNames.size(), 2u);
  // The helper keeps only the low five bits of the layer, so it agrees with the plain shift for
  // layers 0 to 31.
  EXPECT_EQ(shipped->trafficConfig.layerMask(), 1 << shipped->trafficConfig.layer);
  EXPECT_EQ(shipped->citizenConfig.pointMask(), 1 << shipped->citizenConfig.pointLayer);
  // Mission people walk pavement, crossings and roads.
  EXPECT_EQ(shipped->allWalkableAreas(), 7);
}

TEST_F(CityLifeSettingsTest, AllWalkableAreasJoinsBothMasksAndTheCrossingArea) {
  CityLifeSettings s;
  s.citizenConfig.navMeshAgentConfig.walkableMask = 1;
  s.crosswalkArea = 4;
  s.trafficConfig.navMeshAgentConfig.walkableMask = 8;
  // The three inputs are separate bits, so a forgotten one shows: without the crossing area the
  // result would be 9.
  EXPECT_EQ(s.allWalkableAreas(), 13);
}

TEST_F(CityLifeSettingsTest, RandomPrefabNameDrawsOnlyListedNames) {
  CityLifeSettings::Config config;
  EXPECT_EQ(config.RandomPrefabName(), nullptr);
  config.prefabNames = {"only"};
  // With one name the only valid index is 0; a draw that included its upper bound would soon read
  // past the end.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(*config.RandomPrefabName(), "only");
  config.prefabNames = {"a", "b"};
  int a = 0;
  for (int i = 0; i < 200; ++i) a += *config.RandomPrefabName() == "a";
  // About 100 of 200 draws are expected, with a standard deviation near 7, so limits 40 away
  // hardly ever fail by chance.
  EXPECT_GT(a, 60);
  EXPECT_LT(a, 140);
}

TEST_F(CityLifeSettingsTest, ApplyConfigCopiesEveryValueOntoTheAgent) {
  CityLifeSettings::NavMeshAgentConfig c;
  // Each value set here differs from the config's default, so an agent filled from a default
  // config would not pass.
  c.agentType = 3;
  c.baseOffset = 0.1f;
  c.speed = 1.4f;
  c.angualarSpeed = 200;
  c.acceleration = 5;
  c.stoppingDistance = 0.3f;
  c.autoBraking = false;
  c.radius = 0.4f;
  c.height = 1.8f;
  c.quality = engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
  c.priority = 20;
  c.autoTravelOffMeshLink = false;
  c.autoRepath = false;
  c.walkableMask = 5;
  engine::NavMeshAgent& agent = Make("Walker").AddComponent<engine::NavMeshAgent>();
  c.ApplyConfig(agent);
  EXPECT_EQ(agent.agentTypeID, 3);
  EXPECT_FLOAT_EQ(agent.baseOffset, 0.1f);
  EXPECT_FLOAT_EQ(agent.speed, 1.4f);
  EXPECT_FLOAT_EQ(agent.angularSpeed, 200);
  EXPECT_FLOAT_EQ(agent.acceleration, 5);
  EXPECT_FLOAT_EQ(agent.stoppingDistance, 0.3f);
  EXPECT_FALSE(agent.autoBraking);
  EXPECT_FLOAT_EQ(agent.radius, 0.4f);
  EXPECT_FLOAT_EQ(agent.height, 1.8f);
  EXPECT_EQ(agent.obstacleAvoidanceType, engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance);
  EXPECT_EQ(agent.avoidancePriority, 20);
  EXPECT_FALSE(agent.autoTraverseOffMeshLink);
  EXPECT_FALSE(agent.autoRepath);
  EXPECT_EQ(agent.areaMask, 5);
}

TEST_F(CityLifeSettingsTest, APointIsATriggerThatQueriesOnItsLayerFind) {
  constexpr int kLayer = 14;
  engine::GameObject& bare = Make("Bare", {0, 0, 0});
  bare.SetLayer(kLayer);
  bare.AddComponent<CityLifePoint>();
  engine::GameObject& boxed = Make("Boxed", {0, 0, 3});
  boxed.SetLayer(kLayer);
  // The box must be there before the point is added, because Awake looks for a collider once and
  // would otherwise add a sphere.
  auto& box = boxed.AddComponent<engine::BoxCollider>();
  boxed.AddComponent<CityLifePoint>();

  auto* sphere = bare.GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_FLOAT_EQ(sphere->radius, 0.1f);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_EQ(boxed.GetComponent<engine::SphereCollider>(), nullptr);
  EXPECT_TRUE(box.isTrigger);

  world.Step();
  // The points lie 0 and 3 units from the centre, both well inside the radius of 5.
  auto found = engine::Physics::OverlapSphere({0, 0, 0}, 5, 1 << kLayer, engine::QueryTriggerInteraction::Collide);
  EXPECT_EQ(found.size(), 2u);
  // The same query without triggers finds nothing, which shows that neither point is left as a
  // solid body.
  EXPECT_TRUE(engine::Physics::OverlapSphere({0, 0, 0}, 5, 1 << kLayer, engine::QueryTriggerInteraction::Ignore).empty());
}

TEST_F(CityLifeSettingsTest, BoundsStartAgainAfterABoxThatIsAllZero) {
  EXPECT_EQ(CityLifeUtility::CalculateBounds({}), engine::Bounds{});
  // Renderers without a mesh have a zero-size box at their position; the first one is all zero.
  std::vector<engine::Renderer*> renderers{&Make("AtOrigin").AddComponent<engine::MeshRenderer>(),
                                           &Make("Right", {2, 0, 0}).AddComponent<engine::MeshRenderer>(),
                                           &Make("Up", {1, 3, 0}).AddComponent<engine::MeshRenderer>()};
  engine::Bounds box = CityLifeUtility::CalculateBounds(renderers);
  // The box at the origin is replaced by the one at (2, 0, 0), which then grows to take in (1, 3,
  // 0). Had the origin counted, the minimum x would be 0.
  EXPECT_EQ(box.min(), (engine::Vector3{1, 0, 0}));
  EXPECT_EQ(box.max(), (engine::Vector3{2, 3, 0}));
}

}  // namespace
