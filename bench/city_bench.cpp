// The demo city: one frame of the play scene with the player's car driving through it, frames
// with city life at 60 cars and 80 pedestrians and with city life off (split into physics, the
// crowd and behaviours), city life's share of a frame from the two timed in turn, and loading
// the city (every object, its colliders, and the navigation mesh baked at load).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/bench_game.h"
#include "bench/world_rounds.h"
#include "city/city_life_controller.h"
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
#include "engine/runtime/world_system.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"

namespace {

constexpr int kPlayScene = 2;

// The player's car, which the driver seated the player in.
Vexa_CarControllerV3* CityCar() {
  GameController* driver = GameController::Instance();
  return driver && driver->IsPlayerInCar() ? driver->CurrentCar.controller.Get() : nullptr;
}

void BM_CityFrameWithTheCarDriving(benchmark::State& state) {
  BenchGame game;
  {
    engine::World world;
    engine::SceneManager::LoadScene(kPlayScene);
    // The city without its life, as this figure has always been measured (BM_CityLifeFrame
    // gives city life's own).
    if (CityLifeController* city = CityLifeController::Instance()) city->SetEnabled(false);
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

// Seconds spent between two hooks of the frame: a mark system just before the measured systems
// starts the clock, one just after stops it. The fixed step brackets every system's physics
// step (the physics world's), the update brackets the navigation system's (the crowd).
struct Split {
  static inline double physics = 0, crowd = 0;
  static inline std::chrono::steady_clock::time_point started;
  static void Start() { started = std::chrono::steady_clock::now(); }
  static void Stop(double& into) {
    into += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }
};
template <int kOrder, bool kStart>
class FixedStepMark final : public engine::WorldSystem {
 public:
  explicit FixedStepMark(engine::World&) {}
  int Order() const override { return kOrder; }
  void FixedStep(float) override { kStart ? Split::Start() : Split::Stop(Split::physics); }
};
template <int kOrder, bool kStart>
class UpdateMark final : public engine::WorldSystem {
 public:
  explicit UpdateMark(engine::World&) {}
  int Order() const override { return kOrder; }
  void PreUpdate(float) override { kStart ? Split::Start() : Split::Stop(Split::crowd); }
};

// A play scene with the player in the parked car, warmed up: city life keeps its maxima (cars
// and pedestrians around the camera) or is off for both 0; null when the scene has no city life.
// With marks, the world's physics steps and crowd updates are timed into Split.
std::unique_ptr<engine::World> CityWorld(int cars, int people, bool marks) {
  auto world = std::make_unique<engine::World>();
  world->MakeCurrent();
  if (marks) {
    world->GetSystem<FixedStepMark<-1000, true>>();
    world->GetSystem<FixedStepMark<1000, false>>();
    world->GetSystem<UpdateMark<99, true>>();
    world->GetSystem<UpdateMark<101, false>>();
  }
  engine::SceneManager::LoadScene(kPlayScene);
  CityLifeController* city = CityLifeController::Instance();
  if (!city) return nullptr;
  // Off before the first frame: the city fills its first cars and people as it starts.
  if (cars == 0 && people == 0) city->SetEnabled(false);
  world->StepFrames(2);
  if (cars != 0 || people != 0) {
    city->SetTrafficMaxCount(cars);
    city->SetCitizensMaxCount(people);
    // One of each kind spawns per 0.25 s cycle: up to a minute of game time to fill the city.
    for (int i = 0; i < 3600 && (static_cast<int>(city->trafficCars.size()) < cars ||
                                 static_cast<int>(city->citizens.size()) < people);
         ++i)
      world->Step();
  }
  world->StepFrames(60);
  // A mission ending as the scene starts (the guided first run) turns city life back on.
  city = CityLifeController::Instance();
  if (cars == 0 && people == 0) city->SetEnabled(false);
  world->StepFrames(2);
  return world;
}

// Play-scene frames at 60 fps with the player in the parked car: city life keeps its maxima
// (range(0) cars, range(1) pedestrians) around the camera, or is off for both 0. The counters
// give the owned counts and each frame's milliseconds of physics, crowd and the rest.
void BM_CityLifeFrame(benchmark::State& state) {
  BenchGame game;
  std::unique_ptr<engine::World> world =
      CityWorld(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
  if (!world) {
    state.SkipWithError("the play scene has no city life");
    return;
  }
  Split::physics = Split::crowd = 0;
  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    world->Step();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
  }
  CityLifeController* city = CityLifeController::Instance();
  state.counters["cars"] = static_cast<double>(city->trafficCars.size());
  state.counters["people"] = static_cast<double>(city->citizens.size());
  state.counters["physics_ms"] = Split::physics * 1000 / frames;
  state.counters["crowd_ms"] = Split::crowd * 1000 / frames;
  state.counters["behaviours_ms"] = (total - Split::physics - Split::crowd) * 1000 / frames;
}
BENCHMARK(BM_CityLifeFrame)->Args({60, 80})->Args({0, 0})->Unit(benchmark::kMicrosecond);

// City life's share itself: the city at 60 cars and 80 pedestrians and the city with its life
// off, two worlds of one process timed in turn (an iteration is a round of a block in each), so
// that the machine's load, which moves the single figures above by a third from run to run,
// falls on both alike. The counters are medians of thread CPU milliseconds per frame.
void BM_CityLifeShare(benchmark::State& state) {
  BenchGame game;
  std::unique_ptr<engine::World> life = CityWorld(60, 80, false);
  std::unique_ptr<engine::World> off = CityWorld(0, 0, false);
  if (!life || !off) {
    state.SkipWithError("the play scene has no city life");
    return;
  }
  WorldRounds rounds;
  for (auto _ : state) rounds.Run(*life, *off);
  state.counters["life_ms"] = Median(rounds.first);
  state.counters["off_ms"] = Median(rounds.second);
  state.counters["share_ms"] = Median(rounds.extra);
  life->MakeCurrent();
  if (CityLifeController* city = CityLifeController::Instance()) {
    state.counters["cars"] = static_cast<double>(city->trafficCars.size());
    state.counters["people"] = static_cast<double>(city->citizens.size());
  }
  off.reset();
  life->MakeCurrent();
  life.reset();
}
BENCHMARK(BM_CityLifeShare)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_CityLoadAndBake(benchmark::State& state) {
  BenchGame game;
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
