// Saving and loading a saved-game record of 10,000 keys through the key-value store.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"

namespace {

constexpr int KEYS = 10000;

// A quarter of the keys in each map, half of them hashed, values like the game's.
void FillRecord() {
  for (int i = 0; i < KEYS / 4; ++i) {
    std::string name = "car_" + std::to_string(i);
    GameData::SetInt(name + "_completed", i & 1);
    GameData::SetFloat(StringExtensions::GetStableHashString(name + "_gasoline"), 0.37f * static_cast<float>(i));
    GameData::SetString(StringExtensions::GetStableHashString(name), "{\"chasisColor\":{\"r\":1.0,\"g\":0.5}}");
    GameData::SetLong(name + "_finished", 638000000000000000LL + i);
  }
}

struct Fixture {
  engine::testing::TempDir dir;
  Fixture() {
    engine::KeyValueStore::SetDefaultFolder(dir.Path());
    engine::KeyValueStore::CloseInstance();
    GameData::Unload();
    GameData::Load();
    FillRecord();
    GameData::Save();
  }
  ~Fixture() {
    GameData::Unload();
    engine::KeyValueStore::CloseInstance();
    engine::KeyValueStore::SetDefaultFolder({});
  }
};

// One value changes between saves, and with it the text's length, as in play.
void BM_SaveRecordOf10000Keys(benchmark::State& state) {
  Fixture f;
  int n = 0;
  for (auto _ : state) {
    GameData::SetString("last_car", (++n & 1) ? "car_1" : "car_10");
    GameData::Save();
  }
  state.counters["bytes"] = static_cast<double>(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME).size());
}
BENCHMARK(BM_SaveRecordOf10000Keys)->Unit(benchmark::kMillisecond);

// A start-up read: the stored text parsed and applied to empty maps.
void BM_LoadRecordOf10000Keys(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    state.PauseTiming();  // a process starts with nothing to free
    GameData::Unload();
    state.ResumeTiming();
    GameData::Load();
    benchmark::DoNotOptimize(GameData::IntValues().Count());
  }
}
BENCHMARK(BM_LoadRecordOf10000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
