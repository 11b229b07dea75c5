// The outlaw pursuit's share of a play-scene frame (traffic on): the own car in free ride at the
// destination pursuit's start, against the pursuit running there with 2, 4 or 8 police cars
// chasing the mission car (the mission car held still with health enough for every hit, so the
// run outlasts the measurement).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/bench_game.h"
#include "core/game_data.h"
#include "core/scenes/game_controller.h"
#include "crime_missions/car_health.h"
#include "crime_missions/destination_pursuit_mission.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"

namespace {

constexpr int kPlayScene = 2;

// range(0): the police cars chasing; 0 is free ride at the start.
void BM_OutlawPursuitFrame(benchmark::State& state) {
  BenchGame game;
  GameData::SetInt("first_launch_completed", 1);
  GameData::SetInt("first_launch_mission_completed", 1);
  GameData::SetLong(Mission::FinishedKey("outlaw_destination"), 1);
  engine::World world;
  engine::SceneManager::LoadScene(kPlayScene);
  world.StepFrames(30);
  auto* go = engine::GameObject::Find("Missions/OutlawDestination");
  auto* pursuit = go ? go->GetComponent<DestinationPursuitMission>() : nullptr;
  if (!pursuit || !pursuit->playerCarSpawn || !GameController::Instance() || !GameController::Instance()->CurrentCar) {
    state.SkipWithError("the play scene has no destination pursuit");
    return;
  }
  const int police = static_cast<int>(state.range(0));
  const engine::Vector3 start = pursuit->playerCarSpawn->Position();
  if (police == 0) {
    engine::Rigidbody* own = GameController::Instance()->CurrentCar.rigidbody.Get();
    own->transform().SetPosition(start + engine::Vector3(0, 0.1f, 0));
    own->SetVelocity({});
  } else {
    pursuit->missionTime = TimedMission::TIMER_INFINITY;
    pursuit->maxOpponents = police;
    pursuit->StartMission();
    for (int i = 0; i < 900 && !(pursuit->IsTimerActive() && pursuit->MissionPlayerCar.controller &&
                                 pursuit->MissionPlayerCar.controller->canControl);
         ++i)
      world.Step();
    CarHealth* health = pursuit->MissionPlayerCar.gameObject
                            ? pursuit->MissionPlayerCar.gameObject->GetComponent<CarHealth>()
                            : nullptr;
    if (!pursuit->IsTimerActive() || !health) {
      state.SkipWithError(pursuit->Started() ? "the pursuit has no car health" : "the pursuit did not begin");
      return;
    }
    health->Init(1000000000, health->collisionLayers, nullptr, nullptr);
    pursuit->MissionPlayerCar.rigidbody->isKinematic = true;
    // Police cars in a ring 40 to 60 m round the mission car, all chasing.
    pursuit->inactiveSpawnPoints.clear();
    for (int i = 0; i < police; ++i) {
      engine::GameObject* point = engine::GameObject::Create("BenchPoint" + std::to_string(i));
      const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(police);
      const float radius = 40.0f + 20.0f * static_cast<float>(i % 2);
      point->transform().SetPosition(start + engine::Vector3(radius * std::cos(angle), 0.1f, radius * std::sin(angle)));
      pursuit->inactiveSpawnPoints.push_back(engine::Ref<engine::Transform>(&point->transform()));
    }
    world.StepFrames(20);
    if (static_cast<int>(pursuit->activeOpponents.size()) != police) {
      state.SkipWithError("not every police car came into play");
      return;
    }
  }
  world.StepFrames(120);
  for (auto _ : state) world.Step();
  state.counters["police"] = static_cast<double>(police == 0 ? 0 : pursuit->activeOpponents.size());
}
BENCHMARK(BM_OutlawPursuitFrame)->Arg(0)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
