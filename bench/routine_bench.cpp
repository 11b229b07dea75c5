// Routines at city scale: a frame of 10,000 routines that wait on timed waits, all far off or
// a few due each frame.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

class Host : public engine::Behaviour {};

engine::Routine WaitFar(int* resumed) {
  for (;;) {
    co_await engine::Wait::Seconds(1e6f);
    ++*resumed;
  }
}
engine::Routine WaitFarReal(int* resumed) {
  for (;;) {
    co_await engine::Wait::Realtime(1e6f);
    ++*resumed;
  }
}
// Waits of 1 to 10 s: about 30 of the 10,000 are due in each frame.
engine::Routine Tick(int* resumed, float period) {
  for (;;) {
    co_await engine::Wait::Seconds(period);
    ++*resumed;
  }
}

void BM_Routines10000TimedWaitsFar(benchmark::State& state) {
  engine::World world;
  Host& host = engine::GameObject::Create("host")->AddComponent<Host>();
  int resumed = 0;
  for (int i = 0; i < 5000; ++i) host.StartRoutine(WaitFar(&resumed));
  for (int i = 0; i < 5000; ++i) host.StartRoutine(WaitFarReal(&resumed));
  world.Step();
  for (auto _ : state) world.Step();
  benchmark::DoNotOptimize(resumed);
}
BENCHMARK(BM_Routines10000TimedWaitsFar)->Unit(benchmark::kMicrosecond);

void BM_Routines10000TimedWaitsSomeDue(benchmark::State& state) {
  engine::World world;
  Host& host = engine::GameObject::Create("host")->AddComponent<Host>();
  int resumed = 0;
  for (int i = 0; i < 10000; ++i) host.StartRoutine(Tick(&resumed, 1.0f + 9.0f * static_cast<float>(i % 997) / 997.0f));
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["resumed_per_frame"] = benchmark::Counter(resumed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Routines10000TimedWaitsSomeDue)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
