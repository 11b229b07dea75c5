// One fixed step of 100 driving four-wheel cars on a ground mesh (and of the same cars parked),
// 1,000 ray casts into that scene, and one falling body among thousands of static colliders.
// Targets: the 100-car step under 1 ms on one core; static colliders cost nothing per step (the
// falling body's step within 10% of the same step with none). Removing thousands of static
// colliders at once (a district unloading) costs in proportion to their number.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/runtime/world.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A 1 km square of 100 x 100 cells (20,000 triangles), wound to face up.
void GroundMesh() {
  std::vector<Vector3> v;
  std::vector<int> t;
  const int n = 100;
  const float cell = 10, start = -500;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) v.emplace_back(start + x * cell, 0.0f, start + z * cell);
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      t.insert(t.end(), {a, c, d, a, d, b});
    }
  GameObject::Create("Ground")->AddComponent<engine::MeshCollider>().SetMesh(std::move(v), std::move(t));
}

std::vector<engine::WheelCollider*> Car(const Vector3& at, int index) {
  GameObject* go = GameObject::Create("Car " + std::to_string(index));
  go->transform().SetPosition(at);
  auto& box = go->AddComponent<engine::BoxCollider>();
  box.size = {2, 0.5f, 4};
  box.center = {0, 0.5f, 0};
  auto& rb = go->AddComponent<engine::Rigidbody>();
  rb.mass = 1000;
  rb.SetCenterOfMass({0, 0.2f, 0});
  const Vector3 corners[4] = {{-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}};
  std::vector<engine::WheelCollider*> wheels;
  for (const Vector3& c : corners) {
    GameObject* w = GameObject::Create("Wheel");
    w->transform().SetParent(&go->transform(), false);
    w->transform().SetLocalPosition(c);
    auto& wc = w->AddComponent<engine::WheelCollider>();
    wc.radius = 0.35f;
    wc.suspensionDistance = 0.3f;
    wc.suspensionSpring = {35000, 4500, 0.5f};
    wheels.push_back(&wc);
  }
  return wheels;
}

void Scene(engine::World& world) {
  GroundMesh();
  int i = 0;
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 10; ++col, ++i) {
      auto wheels = Car({col * 12.0f - 60, 0.6f, row * 12.0f - 60}, i);
      for (int k = 2; k < 4; ++k) wheels[k]->motorTorque = 150;
      wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
    }
  world.StepSeconds(1);  // settled and driving
}

void BM_Step100Cars(benchmark::State& state) {
  engine::World world;
  Scene(world);
  auto& physics = world.GetSystem<engine::PhysicsWorld>();
  for (auto _ : state) physics.FixedStep(0.02f);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Step100Cars)->Unit(benchmark::kMicrosecond);

// The same cars parked: bodies asleep, wheels keep their last contact.
void BM_Step100ParkedCars(benchmark::State& state) {
  engine::World world;
  GroundMesh();
  for (int i = 0; i < 100; ++i) Car({(i % 10) * 12.0f - 60, 0.6f, (i / 10) * 12.0f - 60}, i);
  world.StepSeconds(10);
  auto& physics = world.GetSystem<engine::PhysicsWorld>();
  for (auto _ : state) physics.FixedStep(0.02f);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Step100ParkedCars)->Unit(benchmark::kMicrosecond);

void BM_Raycast1000(benchmark::State& state) {
  engine::World world;
  Scene(world);
  std::vector<Vector3> origins;
  for (int i = 0; i < 1000; ++i) origins.emplace_back((i % 40) * 3.0f - 60, 20.0f, (i / 40) * 5.0f - 60);
  int hits = 0;
  for (auto _ : state) {
    for (const Vector3& o : origins) {
      engine::RaycastHit hit;
      hits += engine::Physics::Raycast(o, Vector3::down, hit, 50) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

// One body falling (and put back up every second) beside N static boxes, a city's kerbs and walls.
void BM_StepStaticColliders(benchmark::State& state) {
  const int statics = static_cast<int>(state.range(0));
  engine::World world;
  const int side = 128;
  for (int i = 0; i < statics; ++i) {
    GameObject* go = GameObject::Create("Static");
    go->transform().SetPosition({(i % side) * 3.0f, 0, (i / side) * 3.0f});
    go->AddComponent<engine::BoxCollider>().size = {2, 1, 2};
  }
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({-50, 100, -50});
  ball->AddComponent<engine::SphereCollider>();
  auto& rb = ball->AddComponent<engine::Rigidbody>();
  auto& physics = world.GetSystem<engine::PhysicsWorld>();
  // The broadphase tidies its tree of still boxes over the first hundred steps after they join.
  for (int i = 0; i < 200; ++i) physics.FixedStep(0.02f);
  int step = 0;
  for (auto _ : state) {
    if (++step % 50 == 0) {
      ball->transform().SetPosition({-50, 100, -50});
      rb.SetVelocity(Vector3::zero);
    }
    physics.FixedStep(0.02f);
  }
  state.counters["y"] = ball->transform().Position().y;
}
BENCHMARK(BM_StepStaticColliders)->Arg(0)->Arg(16000)->Unit(benchmark::kMicrosecond);

// N settled static boxes, all moved since the last step, leave the physics world in one frame;
// with B bodies resting on a ground beside them (B touching pairs the removal must not scan).
void BM_RemoveStaticColliders(benchmark::State& state) {
  const int statics = static_cast<int>(state.range(0));
  const int resting = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::World world;
      std::vector<engine::BoxCollider*> boxes;
      for (int i = 0; i < statics; ++i) {
        GameObject* go = GameObject::Create("Static");
        go->transform().SetPosition({(i % 128) * 3.0f, 0, (i / 128) * 3.0f});
        boxes.push_back(&go->AddComponent<engine::BoxCollider>());
      }
      GameObject* ground = GameObject::Create("Ground");
      ground->transform().SetPosition({0, -100.5f, 0});
      ground->AddComponent<engine::BoxCollider>().size = {400, 1, 400};
      for (int i = 0; i < resting; ++i) {
        GameObject* go = GameObject::Create("Crate");
        go->transform().SetPosition({(i % 20) * 2.0f, -99.5f, (i / 20) * 2.0f});
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::Rigidbody>();
      }
      auto& physics = world.GetSystem<engine::PhysicsWorld>();
      for (int i = 0; i < 3; ++i) physics.FixedStep(0.02f);
      for (auto* b : boxes) b->transform().Translate({0, 1, 0});
      state.ResumeTiming();
      for (auto* b : boxes) b->SetEnabled(false);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveStaticColliders)->Args({16000, 0})->Args({16000, 400})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
