// The demo city: one frame of the play scene with the player's car driving through it, and
// loading the city (every object, its colliders, and the navigation mesh baked at load).
#include <benchmark/benchmark.h>

#include "apps/drivo/game_registration.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/scenes/game_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/navigation/nav_mesh_system.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"

namespace {

constexpr int kPlayScene = 2;

// The process as drivo sets it up: shipped data, every type, a store on a fresh folder and a
// first start's saved game.
struct Game {
  engine::testing::TempDir store;
  Game() {
    engine::RegisterAssetLoaders();
    engine::KeyValueStore::SetDefaultFolder(store.Path());
    engine::Application::SetDataPath(engine::testing::DataPath());
    engine::Resources::UnloadAll();
    drivo::RegisterGameTypes();
    GameData::Load();
    GameState::SetCurrentCar("car_priora");
    GameState::SetDefaultCarSelected(true);
    // The player sits in the car, as on any start after the first drive.
    GameController::SetPlayerInCarSaved(true);
  }
  ~Game() {
    GameData::Unload();
    engine::Resources::UnloadAll();
    engine::KeyValueStore::CloseInstance();
    engine::KeyValueStore::SetDefaultFolder({});
  }
};

// The player's car, which the driver seated the player in.
Vexa_CarControllerV3* CityCar() {
  GameController* driver = GameController::Instance();
  return driver && driver->IsPlayerInCar() ? driver->CurrentCar.controller.Get() : nullptr;
}

void BM_CityFrameWithTheCarDriving(benchmark::State& state) {
  Game game;
  {
    engine::World world;
    engine::SceneManager::LoadScene(kPlayScene);
    world.StepFrames(2);
    Vexa_CarControllerV3* car = CityCar();
    if (!car) {
      state.SkipWithError("the player is in no car");
      return;
    }
    // Up the main street at about 40 km/h, put back to its south end at the north end (the
    // body keeps its speed through the move).
    engine::Transform& t = car->transform();
    t.SetPositionAndRotation({0, 0.6f, -90}, engine::Quaternion::identity);
    auto drive = [&] {
      car->gasInput = car->speed < 40 ? 0.6f : 0.0f;
      if (t.Position().z > 90) t.SetPosition({0, t.Position().y, -90});
      world.Step();
    };
    for (int i = 0; i < 300; ++i) drive();
    for (auto _ : state) drive();
    state.counters["kmh"] = car->speed;  // shows the car was under way
  }
}
BENCHMARK(BM_CityFrameWithTheCarDriving)->Unit(benchmark::kMicrosecond);

void BM_CityLoadAndBake(benchmark::State& state) {
  Game game;
  int tiles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto world = std::make_unique<engine::World>();
      state.ResumeTiming();
      engine::SceneManager::LoadScene(kPlayScene);
      world->StepFrames(1);
      state.PauseTiming();
      tiles = world->GetSystem<engine::NavMeshSystem>().TileCount();
    }
    state.ResumeTiming();
  }
  state.counters["tiles"] = tiles;
}
BENCHMARK(BM_CityLoadAndBake)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
