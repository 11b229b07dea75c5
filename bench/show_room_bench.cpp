// The show-room's first show in the demo city: from the player coming into its zone until the
// display cars and the hostess stand there, with every template loaded cold. The figure is the
// longest single frame of that span (the frame the models arrive in), not their sum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/bench_game.h"
#include "city/city_life_controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "ownership/car_show_room.h"

namespace {

constexpr int kPlayScene = 2;

void BM_ShowRoomFirstShowLongestFrame(benchmark::State& state) {
  BenchGame game(BenchGame::Seat::OnFoot);
  double longest = 0;
  for (auto _ : state) {
    engine::World world;
    // Cold: the display models and the hostess come from their files.
    engine::Resources::UnloadAll();
    engine::SceneManager::LoadScene(kPlayScene);
    if (CityLifeController* city = CityLifeController::Instance()) city->SetEnabled(false);
    world.StepSeconds(1);
    auto* room = engine::GameObject::Find("ShowRoom")->GetComponent<CarShowRoom>();
    if (!room) {
      state.SkipWithError("no show-room");
      return;
    }
    double frameMax = 0;
    room->ShowCarsAndGirl();
    for (int frame = 0; frame < 30 && !room->FirstShowDone(); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      world.Step();
      frameMax = std::max(frameMax, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!room->FirstShowDone()) {
      state.SkipWithError("the display never stood");
      return;
    }
    state.SetIterationTime(frameMax);
    longest = std::max(longest, frameMax);
  }
  state.counters["longest_ms"] = longest * 1000;
}
BENCHMARK(BM_ShowRoomFirstShowLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
