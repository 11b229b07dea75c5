// Navigation cost on a city-sized mesh: baking it (on 1 and 8 workers), and stepping a crowd of
// agents that walk between street points, each sent on when it arrives. Target: 100 agents under
// 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_system.h"
#include "engine/navigation/test_geometry.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"

namespace {

using engine::Vector3;

constexpr float kCity = 400;    // metres square
constexpr float kPitch = 40;    // block plus street
constexpr float kStreet = 10;   // street width

// A ground plane with a grid of 30 x 30 x 20 m blocks.
engine::nav_test::Geometry City() {
  engine::nav_test::Geometry g;
  g.AddFloor(0, 0, kCity, kCity);
  float block = kPitch - kStreet;
  for (float x = kStreet; x + block <= kCity; x += kPitch)
    for (float z = kStreet; z + block <= kCity; z += kPitch)
      g.AddBox(Vector3(x + block / 2, 10, z + block / 2), Vector3(block, 20, block));
  return g;
}

// A point on a street (the strips between blocks).
Vector3 StreetPoint(std::mt19937& rng) {
  std::uniform_real_distribution<float> along(1, kCity - 1), across(1, kStreet - 1);
  std::uniform_int_distribution<int> line(0, static_cast<int>(kCity / kPitch) - 1);
  float a = along(rng), c = line(rng) * kPitch + across(rng);
  return rng() & 1 ? Vector3(a, 0, c) : Vector3(c, 0, a);
}

void BM_BakeCity(benchmark::State& state) {
  auto city = City();
  engine::World world;
  engine::NavMeshBuildSettings settings;  // the shipped values, with the worker count given
  settings.workerCount = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Bake(city.vertices, city.triangles, settings));
  state.counters["tiles"] = world.GetSystem<engine::NavMeshSystem>().TileCount();
  state.counters["polys"] = world.GetSystem<engine::NavMeshSystem>().PolygonCount();
}
BENCHMARK(BM_BakeCity)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One frame (1/60 s) of the world with N agents walking the city, and M cars that carve while
// parked or, with the third argument, drive along the streets (then agents avoid them instead);
// the fourth is the crowd's avoidance quality (4, the highest, is the default).
void BM_CrowdFrame(benchmark::State& state) {
  const int agentsWanted = static_cast<int>(state.range(0));
  const int cars = static_cast<int>(state.range(1));
  const bool driving = state.range(2) != 0;
  auto city = City();
  engine::World world;
  engine::NavMesh::Bake(city.vertices, city.triangles, engine::NavMeshBuildSettings{});
  world.GetSystem<engine::NavMeshSystem>().SetAvoidanceQuality(
      static_cast<engine::ObstacleAvoidanceType>(state.range(3)));
  std::mt19937 rng(7);
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < agentsWanted; ++i) {
    auto* go = engine::GameObject::Create("Walker");
    go->transform().SetPosition(StreetPoint(rng));
    auto& agent = go->AddComponent<engine::NavMeshAgent>();
    agent.speed = 1.5f;
    agent.radius = 0.25f;
    agent.SetDestination(StreetPoint(rng));
    agents.push_back(&agent);
  }
  std::vector<engine::Transform*> carTransforms;
  for (int i = 0; i < cars; ++i) {
    auto* go = engine::GameObject::Create("Car");
    Vector3 p = StreetPoint(rng);
    if (static_cast<int>(p.x) % static_cast<int>(kPitch) < kStreet) std::swap(p.x, p.z);  // on a street along x
    go->transform().SetPosition(p + Vector3(0, 0.8f, 0));
    carTransforms.push_back(&go->transform());
    auto& o = go->AddComponent<engine::NavMeshObstacle>();
    o.shape = engine::NavMeshObstacleShape::Box;
    o.size = Vector3(2, 1.5f, 4.5f);
    o.carving = true;
  }
  world.StepFrames(60);  // plans settle
  long arrivals = 0;
  for (auto _ : state) {
    if (driving)
      for (auto* t : carTransforms) {
        Vector3 p = t->Position() + Vector3(8.0f / 60, 0, 0);  // 8 m/s along x, wrapping round the city
        if (p.x > kCity - 2) p.x = 2;
        t->SetPosition(p);
      }
    world.Step();
    for (auto* a : agents) {
      if (!a->PathPending() && a->HasPath() && a->RemainingDistance() < 0.5f) {
        a->SetDestination(StreetPoint(rng));
        ++arrivals;
      }
    }
  }
  int onMesh = 0;
  for (auto* a : agents) onMesh += a->IsOnNavMesh();
  state.counters["onMesh"] = onMesh;
  state.counters["arrivals"] = static_cast<double>(arrivals);
}
BENCHMARK(BM_CrowdFrame)
    ->Args({100, 0, 0, 4})
    ->Args({100, 0, 0, 2})
    ->Args({80, 0, 0, 4})
    ->Args({80, 40, 0, 4})
    ->Args({80, 40, 1, 4})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
