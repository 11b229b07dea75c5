// The common service station of the demo city: one click on a performance grid item (the
// station's setter, the grid rebuilt, the apply button and the stats), and the entry and the exit
// themselves. The exit saves the game; its disk write is timed on its own so it can be taken off.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_game.h"
#include "city/city_life_controller.h"
#include "core/game_save_manager.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "ownership/car_service_categories_holder_common.h"
#include "ownership/car_service_common.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/service_button.h"

namespace {

// Loads the play scene into a world, finds the station through its scene object and drives it by
// calling its methods and button events directly. Both benchmarks load once, before their loops,
// and report their own clock readings as the iteration time, so the frames stepped between actions
// stay out of the figure. Each gives up with an error if loading fails, because everything after
// it uses the pointers found there.
constexpr int kPlayScene = 2;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Station {
  CarServiceCommon* common = nullptr;
  CarServiceUI* ui = nullptr;
  // The world must already exist and is stepped for a second before the lookup. A missing object,
  // component or interface leaves ui null and gives false, so callers need to test only the
  // result.
  bool Load(engine::World& world) {
    engine::SceneManager::LoadScene(kPlayScene);
    if (CityLifeController* city = CityLifeController::Instance()) city->SetEnabled(false);
    world.StepSeconds(1);
    engine::GameObject* go = engine::GameObject::Find("CarService");
    common = go ? go->GetComponent<CarServiceCommon>() : nullptr;
    ui = common ? common->ui.Get() : nullptr;
    return ui != nullptr;
  }
};

void BM_ServiceGridClick(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  Station s;
  if (!s.Load(world)) return state.SkipWithError("no station");
  s.common->EnterService();
  world.StepSeconds(2);
  if (!s.common->IsCarInService()) return state.SkipWithError("the car did not go in");
  auto* cats = dynamic_cast<CarServiceCategoriesHolderCommon*>(s.common->carServiceCategories.Get());
  s.ui->GetButton(*cats->turbo)->onClick.Invoke();
  auto items = s.ui->GetUI(*cats->turbo)->GetComponentsInChildren<ServiceButton>(true);
  if (s.common->activeCategory() != cats->turbo.Get()) return state.SkipWithError("the turbo grid did not open");
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Alternates between items 1 and 2 (i = 0 gives 1, i = 1 gives 2, i = 2 gives 1 again), so no
    // click repeats the item before it. The grid must hold at least three buttons.
    items[static_cast<std::size_t>(1 + (i++ & 1))]->button->onClick.Invoke();
    state.SetIterationTime(Seconds(start));
  }
}
BENCHMARK(BM_ServiceGridClick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_ServiceEntryAndExit(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  Station s;
  if (!s.Load(world)) return state.SkipWithError("no station");
  double enter = 0, exit = 0, save = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    s.common->EnterService();
    const double e = Seconds(start);
    world.StepFrames(2);
    start = std::chrono::steady_clock::now();
    s.common->ExitService();
    const double x = Seconds(start);
    start = std::chrono::steady_clock::now();
    GameSaveManager::Save(false);
    const double w = Seconds(start);
    world.StepFrames(2);
    enter += e;
    exit += x;
    save += w;
    state.SetIterationTime(e + x);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["enter_ms"] = enter / n * 1000;
  state.counters["exit_ms"] = exit / n * 1000;
  state.counters["save_ms"] = save / n * 1000;
  // An estimate, since the save subtracted is a second one made just after the exit. Exits
  // totalling 0.9 s and saves 0.6 s over 30 rounds give 0.3 / 30 * 1000 = 10 ms.
  state.counters["exit_without_save_ms"] = (exit - save) / n * 1000;
}
BENCHMARK(BM_ServiceEntryAndExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
