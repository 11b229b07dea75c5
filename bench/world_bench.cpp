// The world's frame and object costs: a frame of 2,000 objects with an Update each; 200,000
// objects without one; creating and destroying among 100,000 objects; tearing a world down;
// finding by tag; and loading scene files of growing size (the cost should grow linearly).
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

#include "engine/engine.h"
#include "engine/testing/test_support.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  float speed = 90;
  void Describe(engine::Fields& f) override { f("speed", speed); }
  void Update() override { transform().Rotate(engine::Vector3(0, speed * engine::Time::deltaTime(), 0)); }
};

// A behaviour with settings and a lifecycle but no per-frame callback: most of a city.
class Marker : public engine::Behaviour {
 public:
  int kind = 0;
  void Describe(engine::Fields& f) override { f("kind", kind); }
  void Awake() override { kind = 1; }
};

void MakeObjects(int count) {
  for (int i = 0; i < count; ++i) engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Marker>();
}

void BM_WorldStep2000Updates(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 2000; ++i) engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WorldStep2000Updates)->Unit(benchmark::kMicrosecond);

void BM_WorldStepIdleObjects(benchmark::State& state) {
  engine::World world;
  MakeObjects(static_cast<int>(state.range(0)));
  world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_WorldStepIdleObjects)->Arg(200000)->Unit(benchmark::kMicrosecond);

// Each frame: 100 new objects, the 100 oldest destroyed, then the frame runs.
void BM_CreateDestroy100Among(benchmark::State& state) {
  engine::World world;
  std::deque<engine::GameObject*> alive;
  for (int i = 0; i < state.range(0); ++i) {
    alive.push_back(engine::GameObject::Create("o"));
    alive.back()->AddComponent<Marker>();
  }
  world.Step();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      alive.push_back(engine::GameObject::Create("n"));
      alive.back()->AddComponent<Marker>();
      engine::Destroy(alive.front());
      alive.pop_front();
    }
    world.Step();
  }
}
BENCHMARK(BM_CreateDestroy100Among)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Tearing down a world of N objects: a tenth are roots with nine children each.
void BM_WorldTeardown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    for (int i = 0; i < n / 10; ++i) {
      engine::GameObject* root = engine::GameObject::Create("r");
      root->AddComponent<Marker>();
      for (int c = 0; c < 9; ++c) {
        engine::GameObject* child = engine::GameObject::Create("c");
        child->AddComponent<Marker>();
        child->transform().SetParent(&root->transform());
      }
    }
    state.ResumeTiming();
    world.reset();
  }
}
BENCHMARK(BM_WorldTeardown)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Destroying every one of N root objects in one frame.
void BM_DestroyAllInOneFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    MakeObjects(n);
    world->Step();
    std::vector<engine::GameObject*> all;
    for (auto& go : world->Objects()) all.push_back(go.get());
    state.ResumeTiming();
    for (engine::GameObject* go : all) engine::Destroy(go);
    world->Step();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DestroyAllInOneFrame)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The game looks its player up by tag every frame, among a city of objects.
void BM_FindWithTagAmong(benchmark::State& state) {
  engine::World world;
  MakeObjects(static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) engine::GameObject::Create("police")->SetTag("Police");
  engine::GameObject::Create("player")->SetTag("Player");
  for (auto _ : state) benchmark::DoNotOptimize(engine::GameObject::FindWithTag("Player"));
}
BENCHMARK(BM_FindWithTagAmong)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A singleton found by type (the skid marks, the audio system) among a city of objects.
class Singleton : public engine::Behaviour {};

void BM_FindObjectOfTypeAmong(benchmark::State& state) {
  engine::World world;
  MakeObjects(static_cast<int>(state.range(0)));
  engine::GameObject::Create("single")->AddComponent<Singleton>();
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindObjectOfType<Singleton>());
}
BENCHMARK(BM_FindObjectOfTypeAmong)->Arg(100000)->Unit(benchmark::kMicrosecond);

std::string SceneText(int objects) {
  std::string text = "{\"objects\":[";
  for (int i = 0; i < objects; ++i) {
    if (i) text += ",";
    text += "{\"name\":\"o" + std::to_string(i) + "\",\"position\":[" + std::to_string(i) +
            ",0,0],\"components\":[{\"type\":\"Spinner\",\"speed\":45}]}";
  }
  return text + "]}";
}

void LoadScene(benchmark::State& state, int objects) {
  engine::TypeRegistry::Global().Register<Spinner>("Spinner");
  engine::testing::TempDir dir;
  auto file = dir.Write("scene.json", SceneText(objects));
  for (auto _ : state) {
    auto world = std::make_unique<engine::World>();
    benchmark::DoNotOptimize(engine::SceneManager::LoadSceneFile(file));
    state.PauseTiming();  // the world's teardown is measured on its own
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * objects);
}

void BM_LoadScene2000Objects(benchmark::State& state) { LoadScene(state, 2000); }
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

void BM_LoadSceneObjects(benchmark::State& state) { LoadScene(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_LoadSceneObjects)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
