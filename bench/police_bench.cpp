// The light bars' share of a frame: a world of 50 flasher-bar kits (two groups each, periods
// 0.5 and 0.7 s) with lights and sirens on, against the same world with the bars switched off.
// The pursuit's share of a play-scene frame (traffic on): the own car in free ride at the
// pursuit's meeting place, against the police car there with the pursuit running, three
// suspects fleeing round the circuit.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_game.h"
#include "core/game_data.h"
#include "core/scenes/game_controller.h"
#include "crime_missions/police_blinker.h"
#include "crime_missions/pursuit_mission.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/rigidbody.h"
#include "ui/simple_tutorial_ui.h"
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

constexpr int kPlayScene = 2;
constexpr int kSuspects = 3;

// range(0): 0 free ride at the meeting place, 1 the pursuit running there.
void BM_PursuitFrame(benchmark::State& state) {
  BenchGame game;
  GameData::SetInt("first_launch_completed", 1);
  engine::World world;
  engine::SceneManager::LoadScene(kPlayScene);
  world.StepFrames(30);
  auto* go = engine::GameObject::Find("Missions/PolicePursuit");
  PursuitMission* pursuit = go ? go->GetComponent<PursuitMission>() : nullptr;
  if (!pursuit || !pursuit->missionPlace || !GameController::Instance()) {
    state.SkipWithError("the play scene has no pursuit");
    return;
  }
  const bool running = state.range(0) == 1;
  auto place = [&world](engine::Rigidbody& car, const engine::Vector3& at) {
    car.transform().SetPosition(at + engine::Vector3(0, 0.6f, 0));
    car.SetVelocity({});
    world.StepFrames(60);
  };
  if (!running) {
    engine::Rigidbody* own = GameController::Instance()->CurrentCar.rigidbody.Get();
    if (!own) {
      state.SkipWithError("no own car");
      return;
    }
    place(*own, pursuit->missionPlace->Position());
  } else {
    // Health enough that no crash into the traffic ends the run while it is measured.
    PursuitMission::AIConfig suspect;
    suspect.health = 1000000;
    pursuit->aiCars.assign(kSuspects, suspect);
    pursuit->missionTime = TimedMission::TIMER_INFINITY;  // outlasts the measurement
    if (pursuit->tutorial) {
      pursuit->tutorial->Show();
      pursuit->tutorial->Hide();
    }
    pursuit->StartMission();
    for (int i = 0; i < 600 && !(pursuit->MissionPlayerCar.controller && pursuit->MissionPlayerCar.controller->canControl);
         ++i)
      world.Step();
    if (!pursuit->MissionPlayerCar.rigidbody) {
      state.SkipWithError("no police car");
      return;
    }
    place(*pursuit->MissionPlayerCar.rigidbody, pursuit->missionPlace->Position());
    if (!pursuit->IsTimerActive() || pursuit->opponentCars.size() != kSuspects) {
      state.SkipWithError("the pursuit did not begin with three suspects");
      return;
    }
  }
  for (auto _ : state) world.Step();
  state.counters["suspects"] = static_cast<double>(pursuit->opponentCars.size());
}
BENCHMARK(BM_PursuitFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
