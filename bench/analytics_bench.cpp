// A frame in which the analytics hub hears 1,000 game events and the local service writes every
// one to the events file. Target: under 2 ms.
#include <benchmark/benchmark.h>

#include "core/game_data.h"
#include "core/global_events.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "services/ludo_analytics_manager.h"
#include "services/play/register_services_play.h"

namespace {

void BM_ThousandHubEventsInOneFrame(benchmark::State& state) {
  engine::testing::TempDir dir;
  engine::KeyValueStore::SetDefaultFolder(dir.Path());
  engine::KeyValueStore::CloseInstance();
  {
    engine::World world;
    GameData::Load();
    RegisterServicesPlay();
    engine::GameObject::Create("Analytics")->AddComponent<LudoAnalyticsManager>();
    world.Step();
    for (auto _ : state) {
      for (int i = 0; i < 1000; ++i) {
        if (i & 1)
          GlobalEvents::OnRefuel(GlobalEvents::RefuelType::CANISTER);
        else
          GlobalEvents::OnCarDamageChange(true);
      }
      world.Step();
    }
    GameData::Unload();
  }
  engine::KeyValueStore::CloseInstance();
  engine::KeyValueStore::SetDefaultFolder({});
}
BENCHMARK(BM_ThousandHubEventsInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
