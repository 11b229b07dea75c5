// One frame of a world of 2,000 objects that each run an Update, and loading a scene of
// 2,000 objects from its file.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/testing/test_support.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  float speed = 90;
  void Describe(engine::Fields& f) override { f("speed", speed); }
  void Update() override { transform().Rotate(engine::Vector3(0, speed * engine::Time::deltaTime(), 0)); }
};

void BM_WorldStep2000Updates(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 2000; ++i) engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WorldStep2000Updates)->Unit(benchmark::kMicrosecond);

void BM_LoadScene2000Objects(benchmark::State& state) {
  engine::TypeRegistry::Global().Register<Spinner>("Spinner");
  engine::testing::TempDir dir;
  std::string text = "{\"objects\":[";
  for (int i = 0; i < 2000; ++i) {
    if (i) text += ",";
    text += "{\"name\":\"o" + std::to_string(i) + "\",\"position\":[" + std::to_string(i) +
            ",0,0],\"components\":[{\"type\":\"Spinner\",\"speed\":45}]}";
  }
  text += "]}";
  auto file = dir.Write("scene.json", text);
  for (auto _ : state) {
    engine::World world;
    benchmark::DoNotOptimize(engine::SceneManager::LoadSceneFile(file));
  }
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
