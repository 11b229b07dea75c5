// Twenty frames of a counting twenty-minute bonus, one of which writes what is left to the store
// (the bonus's whole per-frame cost, in a world holding nothing else). Target: under 5 µs a frame
// on average, that is under 100 µs for the twenty.
#include <benchmark/benchmark.h>

#include "core/game_data.h"
#include "engine/object/game_object.h"
#include "engine/platform/local_time_server.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "services/internet_time_settings.h"
#include "services/twenty_min_bonus_controller.h"

namespace {

void BM_TwentyCountingFrames(benchmark::State& state) {
  engine::testing::TempDir dir;
  engine::KeyValueStore::SetDefaultFolder(dir.Path());
  engine::KeyValueStore::CloseInstance();
  engine::LocalTimeServer server;
  server.Start();
  server.SetClock([] { return GameTimer::UNIX_EPOCH_TICKS + 1641556800LL * 10000000; });
  InternetTimeSettings::UseServer(server.Address());
  {
    engine::World::Settings settings;
    settings.frameTime = 1e-6f;  // the countdown never ends while measured
    engine::World world(settings);
    GameData::Load();
    auto& bonus = engine::GameObject::Create("Bonus")->AddComponent<TwentyMinBonusController>();
    bonus.MenuInitialize(nullptr);
    world.StepFrames(3);
    if (!bonus.InProcess()) state.SkipWithError("the countdown did not start");
    for (auto _ : state) world.StepFrames(20);
    GameData::Unload();
  }
  InternetTimeSettings::UseServer(std::nullopt);
  engine::KeyValueStore::CloseInstance();
  engine::KeyValueStore::SetDefaultFolder({});
}
BENCHMARK(BM_TwentyCountingFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
