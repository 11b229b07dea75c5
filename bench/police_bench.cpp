// The light bars' share of a frame: a world of 50 flasher-bar kits (two groups each, periods
// 0.5 and 0.7 s) with lights and sirens on, against the same world with the bars switched off.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_game.h"
#include "crime_missions/police_blinker.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace {

constexpr int kBars = 50;

// range(0): 0 the bars off, 1 flashing with their sirens.
void BM_FlashingBars(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  auto* kit = engine::Resources::Load<engine::Prefab>("prefabs/kits/police_flasher_bar");
  if (!kit) {
    state.SkipWithError("no flasher-bar kit");
    return;
  }
  std::vector<PoliceBlinker*> bars;
  for (int i = 0; i < kBars; ++i) {
    engine::GameObject* go = engine::Instantiate(*kit, {static_cast<float>(i) * 3, 1, 0}, {});
    if (auto* bar = go ? go->GetComponent<PoliceBlinker>() : nullptr) bars.push_back(bar);
  }
  if (bars.size() != kBars) {
    state.SkipWithError("the kit has no light bar");
    return;
  }
  world.StepFrames(2);
  const bool on = state.range(0) == 1;
  for (PoliceBlinker* bar : bars) bar->IsActive = bar->SoundActive = on;
  world.StepFrames(120);
  for (auto _ : state) world.Step();
  state.counters["bars"] = static_cast<double>(bars.size());
}
BENCHMARK(BM_FlashingBars)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
