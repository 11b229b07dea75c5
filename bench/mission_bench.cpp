// The mission framework's share of a play-scene frame: the demo city (city life off, the player
// seated in the parked car) with no extra missions, and with 30 timed missions in the manager's
// list: a third waiting to be taken, a third locked after a recent finish (their lock clocks
// ticking), and one of the rest running its timer while the others hide.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_game.h"
#include "city/city_life_controller.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/game_timer.h"
#include "core/scenes/game_controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "missions/mission_manager.h"
#include "missions/timed_mission.h"

namespace {

constexpr int kPlayScene = 2;

// A timed mission with nothing of its own, as the framework runs it.
class BenchMission final : public TimedMission {
 public:
  int GetReward() override { return 100; }
  int GetFinalReward() override { return 100; }

 protected:
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
};

// Adds `count` missions to the manager's list, a third of them locked; returns the one to run.
BenchMission* AddMissions(MissionManager& manager, int count) {
  BenchMission* running = nullptr;
  for (int i = 0; i < count; ++i) {
    const std::string id = "bench_" + std::to_string(i);
    if (i % 3 == 1) {  // finished five minutes ago: locked for 25 more
      GameData::SetInt(Mission::CompletedKey(id), 1);
      GameData::SetLong(Mission::FinishedKey(id), GameTimer::Now() - 300LL * 10000000);
    }
    engine::GameObject* go = engine::GameObject::Create("BenchMission" + std::to_string(i));
    go->SetActive(false);
    auto& m = go->AddComponent<BenchMission>();
    m.missionID = id;
    m.startWithPreloader = false;
    m.endWithPreloader = false;
    m.cityLifeEnabled = false;
    m.moveMissionPlaceFirst = false;
    m.missionTime = 100000;  // the running one outlasts the measurement
    go->SetActive(true);
    manager.missions.emplace_back(&m);
    if (i == 2) running = &m;
  }
  return running;
}

// Starts the chosen mission and lets its timer begin; false when it did not.
bool Run(engine::World& world, BenchMission* running) {
  world.StepFrames(30);
  if (!running) return true;
  running->StartMission();
  world.StepFrames(30);
  return running->IsTimerActive();
}

// range(0): missions added (0 or 30).
void BM_PlayFrameWithMissions(benchmark::State& state) {
  BenchGame game;
  {
    engine::World world;
    engine::SceneManager::LoadScene(kPlayScene);
    if (CityLifeController* city = CityLifeController::Instance()) city->SetEnabled(false);
    world.StepFrames(2);
    MissionManager* manager = MissionManager::Instance();
    if (!manager) {
      state.SkipWithError("the play scene has no mission manager");
      return;
    }
    BenchMission* running = AddMissions(*manager, static_cast<int>(state.range(0)));
    if (!Run(world, running)) {
      state.SkipWithError("the mission's timer did not start");
      return;
    }
    for (int i = 0; i < 120; ++i) world.Step();
    for (auto _ : state) world.Step();
    if (running) state.counters["timer"] = running->MissionTimer();
  }
}
BENCHMARK(BM_PlayFrameWithMissions)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The same missions in a world of their own with the manager: the framework's own frame cost,
// without the city's noise around it. range(1): 1 runs one of them, 0 leaves them all waiting
// or locked.
void BM_MissionsAloneFrame(benchmark::State& state) {
  BenchGame game;
  {
    engine::World world;
    engine::GameObject* go = engine::GameObject::Create("MissionManager");
    auto& manager = go->AddComponent<MissionManager>();
    BenchMission* running = AddMissions(manager, static_cast<int>(state.range(0)));
    if (state.range(1) == 0) running = nullptr;  // all waiting or locked, none running
    if (!Run(world, running)) {
      state.SkipWithError("the mission's timer did not start");
      return;
    }
    for (auto _ : state) world.Step();
  }
}
BENCHMARK(BM_MissionsAloneFrame)->Args({0, 0})->Args({30, 0})->Args({30, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
