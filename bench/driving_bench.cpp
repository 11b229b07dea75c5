// 100 test cars driving circles on the vehicle test ground: the cost of one whole fixed step
// (controllers, wheels, physics) and how many times faster than real time that runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "driving/register_driving.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/register_audio.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace {

using Car = Vexa_CarControllerV3;

void BM_FixedStep100DrivingCars(benchmark::State& state) {
  engine::RegisterAssetLoaders();
  engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
  engine::RegisterAudioTypes(engine::TypeRegistry::Global());
  RegisterDrivingTypes(engine::TypeRegistry::Global());
  engine::Application::SetDataPath(engine::testing::DataPath());
  engine::Resources::UnloadAll();
  {
    engine::World world;
    world.settings().frameTime = world.settings().fixedDeltaTime;  // one frame is one fixed step
    engine::SceneManager::LoadSceneFile(engine::testing::DataPath() / "scenes" / "vehicle_test_ground.json");
    auto prefab = engine::Prefab::FromFile(engine::testing::DataPath() / "prefabs" / "VexaTestCar.json");
    std::vector<Car*> cars;
    for (int i = 0; i < 100; ++i) {
      const engine::Vector3 at{(i % 10) * 30.0f - 135, 0.6f, (i / 10) * 30.0f};
      Car& car = *engine::Instantiate(*prefab, at, engine::Quaternion::identity)->GetComponent<Car>();
      cars.push_back(&car);
      car.canControl = true;
      Car::SetEngineRunning(car, true);
      car.gasInput = 0.4f;
      car.steerInput = i % 2 ? 0.5f : -0.5f;
    }
    world.StepSeconds(3);  // settled and under way
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * 100);
    double kmh = 0;
    for (Car* car : cars) kmh += car->speed / cars.size();
    state.counters["mean_kmh"] = kmh;  // shows the cars were under way
    // Simulated seconds per real second: above 1 the cars run faster than real time.
    state.counters["simulated_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * world.settings().fixedDeltaTime,
                           benchmark::Counter::kIsRate);
  }
  engine::Resources::UnloadAll();
}
BENCHMARK(BM_FixedStep100DrivingCars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
