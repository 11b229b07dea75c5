// The circuit race's share of a play-scene frame: the demo city (city life off, the player in the
// car) in free ride on the race's grid, against "race_circuit_1" running with eight racers (the
// player and seven opponents, the grid made longer for them) after Go; and the race logic alone
// (every racer's progress step and one ranking pass) on that running race.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "city/city_life_controller.h"
#include "core/game_data.h"
#include "core/scenes/game_controller.h"
#include "core/spawn_points.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "missions/mission_manager.h"
#include "missions/race_car_v2.h"
#include "missions/race_mission.h"

namespace {

constexpr int kPlayScene = 2;
constexpr int kRacers = 8;

// The race with room for eight on its grid: four more places behind the scene's four.
RaceMission* EightRacers(benchmark::State& state) {
  auto* go = engine::GameObject::Find("Missions/RaceCircuit1");
  RaceMission* race = go ? go->GetComponent<RaceMission>() : nullptr;
  if (!race || !race->spawn) {
    state.SkipWithError("the play scene has no circuit race");
    return nullptr;
  }
  auto& places = race->spawn->points();
  const int have = static_cast<int>(places.size());
  for (int i = have; i < kRacers; ++i) {
    const engine::Transform& ahead = *places[static_cast<std::size_t>(i - have)];
    engine::GameObject* place = engine::GameObject::Create("Place" + std::to_string(i + 1));
    place->transform().SetParent(&race->spawn->transform(), false);
    place->transform().SetPositionAndRotation(ahead.Position() - engine::Vector3(24, 0, 0), ahead.Rotation());
  }
  race->spawn->UpdatePoints();
  race->racersCount = kRacers;
  return race;
}

engine::World* PlayScene(benchmark::State& state, engine::World& world) {
  engine::SceneManager::LoadScene(kPlayScene);
  if (CityLifeController* city = CityLifeController::Instance()) city->SetEnabled(false);
  world.StepFrames(30);
  if (!MissionManager::Instance() || !GameController::Instance() || !GameController::Instance()->CurrentCar) {
    state.SkipWithError("the play scene has no mission manager or no current car");
    return nullptr;
  }
  return &world;
}

// The play scene of a returning player with the circuit's grid made eight places long.
RaceMission* RaceOnTheGrid(benchmark::State& state, engine::World& world) {
  return PlayScene(state, world) ? EightRacers(state) : nullptr;
}

// Starts the race and runs it to Go; false (the benchmark skipped) when it never gets there.
bool StartRace(benchmark::State& state, engine::World& world, RaceMission& race) {
  race.missionTime = TimedMission::TIMER_INFINITY;  // outlasts the measurement
  race.StartMission();
  for (int i = 0; i < 2400 && !race.IsTimerActive(); ++i) world.Step();
  if (race.IsTimerActive() && race.AllRaceCars.size() == kRacers) return true;
  state.SkipWithError("the race did not start with eight racers");
  return false;
}

// range(0): 0 free ride at the grid, 1 the race running with eight racers.
void BM_PlayFrameRace(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  RaceMission* race = RaceOnTheGrid(state, world);
  if (!race) return;
  if (state.range(0) == 0) {
    GameController::Instance()->CurrentCar.transform->SetPositionAndRotation(
        race->spawn->points()[0]->Position(), race->spawn->points()[0]->Rotation());
  } else if (!StartRace(state, world, *race)) {
    return;
  }
  for (int i = 0; i < 120; ++i) world.Step();
  for (auto _ : state) world.Step();
  if (state.range(0) == 1) state.counters["racers"] = static_cast<double>(race->AllRaceCars.size());
}
BENCHMARK(BM_PlayFrameRace)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The race logic of one frame at most: every racer's progress step and a ranking pass (which
// runs only every 0.2 s in play).
void BM_RaceLogic(benchmark::State& state) {
  BenchGame game;
  engine::World world;
  RaceMission* race = RaceOnTheGrid(state, world);
  if (!race || !StartRace(state, world, *race)) return;
  for (auto _ : state) {
    for (const auto& car : race->AllRaceCars) car->FixedUpdate();
    race->OnUpdateLeaderboard();
  }
}
BENCHMARK(BM_RaceLogic)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
