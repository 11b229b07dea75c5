#include "engine/navigation/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/debug.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_system.h"
#include "engine/navigation/nav_mesh_system_impl.h"
#include "engine/navigation/register_navigation.h"
#include "engine/navigation/test_geometry.h"
#include "engine/object/transform.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterNavigationTypes(TypeRegistry::Global()); }

  static void BakeFloor(float size = 40) {
    nav_test::Geometry g;
    g.AddFloor(0, 0, size, size);
    NavMeshBuildSettings s;
    s.tileSize = 32;
    ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, s));
  }

  static NavMeshAgent& MakeAgent(const Vector3& at, const char* name = "Agent") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<NavMeshAgent>();
  }

  static NavMeshObstacle& MakeBox(const Vector3& at, const Vector3& size) {
    GameObject* go = GameObject::Create("Obstacle");
    go->transform().SetPosition(at);
    auto& o = go->AddComponent<NavMeshObstacle>();
    o.shape = NavMeshObstacleShape::Box;
    o.size = size;
    o.carving = true;
    return o;
  }

  // Steps until the agent is within reach of its destination or the time runs out; tracks
  // whether it ever stood inside the rectangle [x0, x1] x [z0, z1].
  struct Walk {
    bool arrived = false;
    bool entered = false;
    float widest = 0;  // largest |x - 20|
  };
  static Walk WalkUntilArrived(World& world, NavMeshAgent& agent, float seconds, float x0 = 1, float x1 = 0,
                               float z0 = 1, float z1 = 0) {
    Walk w;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      world.Step();
      Vector3 p = agent.transform().Position();
      w.widest = std::max(w.widest, std::fabs(p.x - 20));
      if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) w.entered = true;
      if (!agent.PathPending() && agent.HasPath() && agent.RemainingDistance() < 0.2f) {
        w.arrived = true;
        break;
      }
    }
    return w;
  }
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAndReportsThePath) {
  World world;
  BakeFloor();
  auto& agent = MakeAgent(Vector3(5, 0, 5));
  agent.speed = 4;
  ASSERT_TRUE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.RemainingDistance(), 0);
  ASSERT_TRUE(agent.SetDestination(Vector3(35, 0, 5)));
  EXPECT_TRUE(agent.PathPending());
  EXPECT_FALSE(agent.HasPath());
  EXPECT_NEAR(agent.Destination().x, 35, 0.01f);
  world.Step();
  EXPECT_FALSE(agent.PathPending());
  EXPECT_TRUE(agent.HasPath());
  EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(agent.RemainingDistance(), 30, 0.2f);
  world.StepSeconds(2);
  EXPECT_NEAR(agent.Velocity().magnitude(), 4, 0.2f);
  EXPECT_GT(agent.DesiredVelocity().x, 3.5f);
  // Turned towards its motion (+x).
  EXPECT_GT(agent.transform().Forward().x, 0.95f);
  EXPECT_NEAR(agent.transform().Position().x, agent.NextPosition().x, 1e-4f);
  auto w = WalkUntilArrived(world, agent, 15);
  EXPECT_TRUE(w.arrived);
  EXPECT_NEAR(agent.transform().Position().x, 35, 0.3f);
  EXPECT_NEAR(agent.transform().Position().z, 5, 0.3f);
  agent.ResetPath();
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, WalksAroundACarvingBox) {
  World world;
  BakeFloor();
  MakeBox(Vector3(20, 1, 20), Vector3(16, 2, 2));
  auto& agent = MakeAgent(Vector3(20, 0, 5));
  agent.speed = 5;
  world.Step();  // the obstacle carves at the start of the frame
  ASSERT_TRUE(agent.SetDestination(Vector3(20, 0, 35)));
  auto w = WalkUntilArrived(world, agent, 30, 12, 28, 19, 21);
  EXPECT_TRUE(w.arrived);
  EXPECT_FALSE(w.entered);
  EXPECT_GE(w.widest, 8);  // round an end of the box
}

TEST_F(NavMeshAgentTest, ReroutesWhenAnObstacleIsAddedAcrossItsPath) {
  World world;
  BakeFloor();
  auto& agent = MakeAgent(Vector3(20, 0, 5));
  agent.speed = 4;
  ASSERT_TRUE(agent.SetDestination(Vector3(20, 0, 35)));
  world.StepSeconds(2);
  ASSERT_LT(agent.transform().Position().z, 20);
  EXPECT_LT(agent.transform().Position().x - 20, 0.1f);  // straight so far
  auto& wall = MakeBox(Vector3(20, 1, 25), Vector3(20, 2, 1));  // wider than two tiles
  auto w = WalkUntilArrived(world, agent, 30, 10, 30, 24.5f, 25.5f);
  EXPECT_TRUE(w.arrived);
  EXPECT_FALSE(w.entered);
  EXPECT_GE(w.widest, 10);
  EXPECT_TRUE(wall.IsCarved());
  // Taking the wall away gives the straight way back.
  wall.SetEnabled(false);
  EXPECT_FALSE(wall.IsCarved());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(20, 0, 5), Vector3(20, 0, 35), NavMesh::AllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshAgentTest, SteersAroundANonCarvingObstacle) {
  World world;
  BakeFloor();
  GameObject* post = GameObject::Create("Post");
  post->transform().SetPosition(Vector3(20, 1, 20));
  auto& obstacle = post->AddComponent<NavMeshObstacle>();
  obstacle.radius = 1;
  auto& agent = MakeAgent(Vector3(20, 0, 5));
  ASSERT_TRUE(agent.SetDestination(Vector3(20, 0, 35)));
  float nearest = 100;
  for (int frame = 0; frame < 60 * 15; ++frame) {
    world.Step();
    Vector3 p = agent.transform().Position();
    nearest = std::min(nearest, Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(20, 0, 20)));
  }
  EXPECT_TRUE(obstacle.IsAvoided());
  EXPECT_FALSE(obstacle.IsCarved());
  EXPECT_GT(nearest, 1.2f);  // obstacle radius 1 + agent radius 0.5, less a little overlap
  EXPECT_LT(Vector3::Distance(agent.transform().Position(), Vector3(20, 0, 35)), 0.3f);
}

// A moving obstacle that starts far from every agent joins their avoidance as it comes near:
// an agent crossing its way keeps clear of it as if it had been there all along.
TEST_F(NavMeshAgentTest, AnAgentKeepsClearOfAnObstacleThatComesFromFarAway) {
  World world;
  BakeFloor();
  auto& car = MakeBox(Vector3(-1, 0.8f, 21), Vector3(4.5f, 1.5f, 2));
  car.carving = false;
  auto& agent = MakeAgent(Vector3(20, 0, 5));
  agent.speed = 3;
  ASSERT_TRUE(agent.SetDestination(Vector3(20, 0, 35)));
  float nearest = 100;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    // 4 m/s along x: at the agent's line when the agent gets there.
    if (car.transform().Position().x < 39) car.transform().Translate(Vector3(4.0f / 60, 0, 0), Space::World);
    world.Step();
    Vector3 p = agent.transform().Position(), c = car.transform().Position();
    float dx = std::max(std::fabs(p.x - c.x) - 2.25f, 0.0f), dz = std::max(std::fabs(p.z - c.z) - 1.0f, 0.0f);
    nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
  }
  EXPECT_TRUE(car.IsAvoided());
  EXPECT_GT(nearest, 0.2f);  // never ran into the box
  EXPECT_LT(Vector3::Distance(agent.transform().Position(), Vector3(20, 0, 35)), 0.5f);
}

TEST_F(NavMeshAgentTest, AMovingObstacleCarvesOnlyOnceItStandsStill) {
  World world;
  BakeFloor();
  auto& car = MakeBox(Vector3(10, 0.8f, 10), Vector3(2, 1.5f, 4.5f));
  world.Step();
  EXPECT_TRUE(car.IsCarved());  // a new obstacle counts as standing
  for (int i = 0; i < 20; ++i) {
    car.transform().Translate(Vector3(0, 0, 0.2f), Space::World);
    world.Step();
  }
  EXPECT_FALSE(car.IsCarved());
  EXPECT_TRUE(car.IsAvoided());
  world.StepSeconds(0.3f);
  EXPECT_FALSE(car.IsCarved());
  world.StepSeconds(0.3f);
  EXPECT_TRUE(car.IsCarved());
  EXPECT_FALSE(car.IsAvoided());
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition(car.transform().Position() - Vector3(0, 0.8f, 0), hit, 0.5f, NavMesh::AllAreas));
  // Settling: it creeps 0.08 m while it waits, so the hole is cut 0.08 m from where it stopped.
  // From then on standing is measured from the hole: 0.04 m more keeps it, 0.11 m loses it.
  car.transform().Translate(Vector3(0, 0, 0.2f), Space::World);
  world.Step();
  ASSERT_FALSE(car.IsCarved());
  world.StepSeconds(0.3f);
  car.transform().Translate(Vector3(0, 0, 0.08f), Space::World);
  world.StepSeconds(0.3f);
  ASSERT_TRUE(car.IsCarved());
  car.transform().Translate(Vector3(0, 0, 0.04f), Space::World);
  world.StepSeconds(0.2f);
  EXPECT_TRUE(car.IsCarved());
  car.transform().Translate(Vector3(0, 0, 0.07f), Space::World);
  world.Step();
  EXPECT_FALSE(car.IsCarved());
  // Without carveOnlyStationary the hole follows the car.
  car.carveOnlyStationary = false;
  car.transform().Translate(Vector3(5, 0, 0), Space::World);
  world.Step();
  EXPECT_TRUE(car.IsCarved());
  EXPECT_FALSE(NavMesh::SamplePosition(car.transform().Position() - Vector3(0, 0.8f, 0), hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshAgentTest, OffTheMeshItReportsSoAndNeverCrashes) {
  LogCapture log;
  World world;
  auto& agent = MakeAgent(Vector3(5, 0, 5), "Lost");
  EXPECT_FALSE(agent.IsOnNavMesh());  // no mesh at all
  EXPECT_FALSE(agent.SetDestination(Vector3(10, 0, 10)));
  EXPECT_EQ(log.Count(LogType::Warning, "SetDestination"), 1);
  EXPECT_FALSE(agent.PathPending());
  EXPECT_FALSE(agent.HasPath());
  EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
  EXPECT_FALSE(agent.Warp(Vector3(1, 0, 1)));
  world.StepFrames(3);
  EXPECT_EQ(agent.transform().Position(), Vector3(5, 0, 5));

  // A mesh far from the agent: still off it, with one warning.
  BakeFloor(20);
  agent.transform().SetPosition(Vector3(100, 0, 100));
  world.StepFrames(3);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_EQ(log.Count(LogType::Warning, "no navigation mesh near"), 1);
  EXPECT_EQ(agent.transform().Position(), Vector3(100, 0, 100));
  // Its owner brings it over the mesh: it is picked up the next frame.
  agent.transform().SetPosition(Vector3(10, 0.5f, 10));
  world.Step();
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_TRUE(agent.SetDestination(Vector3(15, 0, 10)));
}

TEST_F(NavMeshAgentTest, FollowsAnOwnerThatMovesTheObject) {
  World world;
  BakeFloor();
  auto& agent = MakeAgent(Vector3(5, 0, 5));
  ASSERT_TRUE(agent.SetDestination(Vector3(35, 0, 35)));
  world.StepSeconds(1);
  // A small push and a teleport: the destination stays, the walk goes on from there.
  for (Vector3 moved : {agent.transform().Position() + Vector3(0.3f, 0, -0.3f), Vector3(30, 0, 5)}) {
    agent.transform().SetPosition(moved);
    world.Step();
    EXPECT_LT(Vector3::Distance(agent.transform().Position(), moved), 0.2f);
    EXPECT_NEAR(agent.Destination().x, 35, 0.01f);
  }
  auto w = WalkUntilArrived(world, agent, 20);
  EXPECT_TRUE(w.arrived);

  // With updatePosition off the agent simulates but leaves the object where its owner put it.
  agent.updatePosition = false;
  agent.transform().SetPosition(Vector3(1, 2, 3));
  ASSERT_TRUE(agent.SetDestination(Vector3(5, 0, 5)));
  world.StepSeconds(2);
  EXPECT_EQ(agent.transform().Position(), Vector3(1, 2, 3));
  // It walked from where it was, not from where the object is.
  float walked = Vector3::Distance(agent.NextPosition(), Vector3(35, 0, 35));
  EXPECT_GT(walked, 5);
  EXPECT_LT(walked, 7.5f);
  // Warp puts it somewhere else at once.
  EXPECT_TRUE(agent.Warp(Vector3(10, 0, 30)));
  EXPECT_LT(Vector3::Distance(agent.NextPosition(), Vector3(10, 0, 30)), 0.01f);
}

TEST_F(NavMeshAgentTest, AnAgentOnAChildThatItsOwnerPlacesEveryFrame) {
  World world;
  BakeFloor();
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(Vector3(5, 0.3f, 5));
  GameObject* nav = GameObject::Create("Navigator");
  nav->transform().SetParent(&car->transform(), false);
  auto& agent = nav->AddComponent<NavMeshAgent>();
  agent.speed = 1;
  agent.radius = 1;
  agent.angularSpeed = 1000;
  ASSERT_TRUE(agent.IsOnNavMesh());
  ASSERT_TRUE(agent.SetDestination(Vector3(35, 0, 35)));
  for (int frame = 0; frame < 300; ++frame) {
    // The car drives on its own (along +x); the controller puts the navigator back at its nose.
    car->transform().Translate(Vector3(0.05f, 0, 0), Space::World);
    nav->transform().SetLocalPosition(Vector3(0, 0, 1));
    world.Step();
    Vector3 expected = car->transform().TransformPoint(Vector3(0, 0, 1));
    ASSERT_LT(Vector3::Distance(nav->transform().Position(), expected), 0.35f) << frame;  // its own step and the floor height
  }
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_TRUE(agent.HasPath());
  // Still steering for the destination from wherever the car took it.
  Vector3 toGoal = (Vector3(35, 0, 35) - nav->transform().Position()).normalized();
  EXPECT_GT(Vector3::Dot(agent.DesiredVelocity().normalized(), toGoal), 0.9f);
}

TEST_F(NavMeshAgentTest, ChasesADestinationSetEveryFrame) {
  World world;
  BakeFloor();
  auto& agent = MakeAgent(Vector3(5, 0, 5));
  agent.speed = 5;
  Vector3 target(30, 0, 5);
  int pendingFrames = 0;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    target = Vector3(30, 0, 5 + frame / 60.0f * 2);  // 2 m/s along z
    ASSERT_TRUE(agent.SetDestination(target));
    world.Step();
    pendingFrames += agent.PathPending();
  }
  EXPECT_LT(pendingFrames, 10);  // the path is kept and stretched, not planned anew each frame
  EXPECT_TRUE(agent.HasPath());
  EXPECT_LT(Vector3::Distance(agent.transform().Position(), target), 1.0f);
}

TEST_F(NavMeshAgentTest, StopsAtTheStoppingDistanceAndWhenStopped) {
  World world;
  BakeFloor();
  auto& agent = MakeAgent(Vector3(5, 0, 5));
  agent.stoppingDistance = 3;
  ASSERT_TRUE(agent.SetDestination(Vector3(25, 0, 5)));
  world.StepSeconds(12);
  EXPECT_TRUE(agent.HasPath());
  EXPECT_LE(agent.RemainingDistance(), 3.0f);
  EXPECT_GT(agent.RemainingDistance(), 2.0f);
  EXPECT_LT(agent.Velocity().magnitude(), 0.05f);

  agent.stoppingDistance = 0;
  agent.SetIsStopped(true);
  ASSERT_TRUE(agent.SetDestination(Vector3(5, 0, 30)));
  Vector3 before = agent.transform().Position();
  world.StepSeconds(3);
  EXPECT_LT(Vector3::Distance(before, agent.transform().Position()), 0.5f);
  agent.SetIsStopped(false);
  world.StepSeconds(3);
  EXPECT_GT(Vector3::Distance(before, agent.transform().Position()), 5.0f);
}

TEST_F(NavMeshAgentTest, ComponentsReadTheirSceneFields) {
  World world;
  ASSERT_NE(TypeRegistry::Global().Find("NavMeshAgent"), nullptr);
  ASSERT_NE(TypeRegistry::Global().Find("NavMeshObstacle"), nullptr);
  auto& agent = MakeAgent(Vector3(0, 0, 0));
  ReadContext ctx;
  EXPECT_TRUE(ReadRecord(ParseJson(R"({"speed": 2.5, "stoppingDistance": 1, "obstacleAvoidanceType": 0,
      "areaMask": 5, "updatePosition": false, "baseOffset": 0.5})"), agent, ctx));
  EXPECT_FLOAT_EQ(agent.speed, 2.5f);
  EXPECT_EQ(agent.obstacleAvoidanceType, ObstacleAvoidanceType::NoObstacleAvoidance);
  EXPECT_EQ(agent.areaMask, 5);
  EXPECT_FALSE(agent.updatePosition);
  auto& obstacle = MakeBox(Vector3(0, 0, 0), Vector3(1, 1, 1));
  EXPECT_TRUE(ReadRecord(ParseJson(R"({"shape": 0, "radius": 0.25, "height": 1.8, "center": {"x": 0, "y": 0.9, "z": 0},
      "carving": false})"), obstacle, ctx));
  EXPECT_EQ(obstacle.shape, NavMeshObstacleShape::Capsule);
  EXPECT_FLOAT_EQ(obstacle.center.y, 0.9f);
  EXPECT_FALSE(obstacle.carving);
  WriteContext out;
  EXPECT_EQ(WriteRecord(agent, out)["speed"], 2.5);
}

// Eight agents crossing each other: the same run twice gives the same positions.
std::vector<Vector3> CrowdRun() {
  World world;
  nav_test::Geometry g;
  g.AddFloor(0, 0, 40, 40);
  NavMesh::Bake(g.vertices, g.triangles, NavMeshBuildSettings{});
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 8; ++i) {
    float a = i * 3.14159265f / 4;
    GameObject* go = GameObject::Create("A");
    go->transform().SetPosition(Vector3(20 + 15 * std::cos(a), 0, 20 + 15 * std::sin(a)));
    auto& agent = go->AddComponent<NavMeshAgent>();
    agent.SetDestination(Vector3(20 - 15 * std::cos(a), 0, 20 - 15 * std::sin(a)));
    agents.push_back(&agent);
  }
  world.StepSeconds(12);
  std::vector<Vector3> out;
  for (auto* a : agents) out.push_back(a->transform().Position());
  return out;
}

TEST_F(NavMeshAgentTest, RemainingDistanceIsALowerBoundThatBecomesExactNearTheEnd) {
  // A slalom between five walls: far more turns than the crowd looks ahead.
  World world;
  nav_test::Geometry g;
  g.AddFloor(0, 0, 60, 20);
  for (int i = 0; i < 5; ++i)
    g.AddBox(Vector3(10.0f + 8 * static_cast<float>(i), 1.5f, i % 2 ? 13.0f : 7.0f), Vector3(1, 3, 14));
  NavMeshBuildSettings s;
  s.tileSize = 32;
  ASSERT_TRUE(NavMesh::Bake(g.vertices, g.triangles, s));
  auto& agent = MakeAgent(Vector3(3, 0, 3));
  agent.speed = 5;
  agent.acceleration = 40;
  ASSERT_TRUE(agent.SetDestination(Vector3(57, 0, 3)));
  bool boundSeen = false, exactSeen = false;
  for (int frame = 0; frame < 60 * 30 && !(agent.HasPath() && agent.RemainingDistance() < 0.1f); ++frame) {
    world.Step();
    if (agent.PathPending()) continue;
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(agent.NextPosition(), agent.Destination(), NavMesh::AllAreas, path));
    float along = 0;
    Vector3 prev = agent.NextPosition();
    for (const Vector3& c : path.corners) {
      along += Vector3::Distance(prev, c);
      prev = c;
    }
    float remaining = agent.RemainingDistance();
    ASSERT_LE(remaining, along + 0.05f) << "frame " << frame;
    if (path.corners.size() <= 3) {  // the end is within the crowd's look-ahead
      ASSERT_NEAR(remaining, along, 0.05f) << "frame " << frame;
      exactSeen = true;
    } else if (remaining < along - 1) {
      boundSeen = true;
    }
  }
  EXPECT_TRUE(boundSeen);
  EXPECT_TRUE(exactSeen);
  EXPECT_LT(Vector3::Distance(agent.transform().Position(), Vector3(57, 0, 3)), 0.3f);
}

TEST_F(NavMeshAgentTest, AvoidanceQualityCapsWhatAgentsAskFor) {
  World world;
  BakeFloor();
  auto& system = world.GetSystem<NavMeshSystem>();
  EXPECT_EQ(system.AvoidanceQuality(), ObstacleAvoidanceType::HighQualityObstacleAvoidance);
  auto& high = MakeAgent(Vector3(5, 0, 5), "High");
  auto& low = MakeAgent(Vector3(5, 0, 15), "Low");
  low.obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
  struct Case {
    ObstacleAvoidanceType cap;
    int high, low;  // the crowd's avoidance level of each agent, -1 for none
  };
  const Case cases[] = {{ObstacleAvoidanceType::HighQualityObstacleAvoidance, 3, 0},
                        {ObstacleAvoidanceType::MedQualityObstacleAvoidance, 1, 0},
                        {ObstacleAvoidanceType::NoObstacleAvoidance, -1, -1}};
  auto level = [&](NavMeshAgent& a) {
    const dtCrowdAgent* ag = system.impl().CrowdAgent(a);
    return ag->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE ? ag->params.obstacleAvoidanceType : -1;
  };
  for (const Case& c : cases) {
    system.SetAvoidanceQuality(c.cap);
    world.Step();
    EXPECT_EQ(level(high), c.high) << static_cast<int>(c.cap);
    EXPECT_EQ(level(low), c.low) << static_cast<int>(c.cap);
  }
}

TEST_F(NavMeshAgentTest, CrowdIsDeterministicAndAgentsPassEachOther) {
  auto first = CrowdRun();
  auto second = CrowdRun();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i], second[i]) << i;
    float a = static_cast<float>(i) * 3.14159265f / 4;
    EXPECT_LT(Vector3::Distance(first[i], Vector3(20 - 15 * std::cos(a), 0, 20 - 15 * std::sin(a))), 1.0f) << i;
  }
}

}  // namespace
}  // namespace engine
