// The civil missions' share of a play-scene frame: the demo city (city life off, the player in
// the car) in free ride, against the same city with a parking course running (its places,
// decoration and obstacles loaded, the mission car handed to the player, the place test every
// 0.1 s), and with two taxi passengers walking between their spots and the kerb beside the car (mission
// pedestrians of the city's templates on the navigation mesh: the boarding walk of a ride, as a
// stand-in until the taxi mission itself can be measured here).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_game.h"
#include "city/citizen.h"
#include "city/city_life_controller.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/scenes/game_controller.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "missions/mission_manager.h"
#include "missions/parking_mission.h"

namespace {

constexpr int kPlayScene = 2;
constexpr const char* kCourse = "BenchParkingCourse";
const engine::Vector3 kCourseOrigin(0, 0, -130);

// A place: its marking and its hidden bounds box, two cones beside it and one behind it.
std::string Place(int i, float x) {
  const std::string n = "Place" + std::to_string(i);
  return R"({"name": ")" + n + R"(", "position": [)" + std::to_string(x) + R"(, 0, 12], "components": [
      {"type": "ParkingPoint", "placeRenderer": ")" + n + R"(/Marking:MeshRenderer",
       "boundsRenderer": ")" + n + R"(/Bounds:MeshRenderer",
       "sideDependedObjects": [")" + n + R"(/ConeLeft", ")" + n + R"(/ConeRight"],
       "indirectDependedObjects": [")" + n + R"(/ConeBack"]}],
     "children": [
      {"name": "Marking", "scale": [4, 0.02, 6], "components": [{"type": "MeshFilter", "mesh": "Meshes/box"},
        {"type": "MeshRenderer", "materials": ["Materials/kit_light"]}]},
      {"name": "Bounds", "scale": [4, 1, 6], "components": [{"type": "MeshFilter", "mesh": "Meshes/box"},
        {"type": "MeshRenderer"}]},
      {"name": "ConeLeft", "position": [-2.5, 0.3, 0], "scale": [0.3, 0.6, 0.3],
       "components": [{"type": "BoxCollider"}, {"type": "MeshFilter", "mesh": "Meshes/box"}, {"type": "MeshRenderer"}]},
      {"name": "ConeRight", "position": [2.5, 0.3, 0], "scale": [0.3, 0.6, 0.3],
       "components": [{"type": "BoxCollider"}, {"type": "MeshFilter", "mesh": "Meshes/box"}, {"type": "MeshRenderer"}]},
      {"name": "ConeBack", "position": [0, 0.3, 3.5], "scale": [0.3, 0.6, 0.3],
       "components": [{"type": "BoxCollider"}, {"type": "MeshFilter", "mesh": "Meshes/box"}, {"type": "MeshRenderer"}]}]})";
}

// A course of three places in a row 12 m ahead of the spawn point, with two obstacles that keep
// city life away.
std::unique_ptr<engine::Prefab> Course() {
  std::string text = R"({"name": "BenchParkingCourse", "components": [
      {"type": "ParkingMissionContentConfig", "spawnPoint": "Spawn"}], "children": [
      {"name": "Spawn", "position": [0, 0.6, 0]},)";
  for (int i = 0; i < 3; ++i) text += Place(i, -7.0f + 7.0f * i) + ",";
  for (int i = 0; i < 2; ++i)
    text += R"({"name": "Obstacle)" + std::to_string(i) + R"(", "position": [)" + std::to_string(-11 + 22 * i) +
            R"(, 1, 6], "components": [{"type": "BoxCollider", "size": [2, 2, 10]},
             {"type": "NavMeshObstacle", "size": [2, 2, 10]}, {"type": "ParkingMissionObstacle"}]})" +
            (i == 0 ? "," : "");
  text += "]}";
  return engine::Prefab::FromJson(engine::ParseJson(text), kCourse);
}

// A parking mission with the course, on the main street south of the centre crossing.
ParkingMission* AddParking(MissionManager& manager) {
  engine::Resources::Add(std::type_index(typeid(engine::Prefab)), std::string("MissionContent/") + kCourse, Course());
  engine::GameObject* go = engine::GameObject::Create("BenchParking");
  go->SetActive(false);
  go->transform().SetPosition(kCourseOrigin);
  auto& m = go->AddComponent<ParkingMission>();
  m.missionID = "bench_parking";
  m.contentPrefab = kCourse;
  m.startWithPreloader = m.endWithPreloader = false;
  m.cityLifeEnabled = false;
  m.moveMissionPlaceFirst = false;
  m.missionTime = 100000;  // outlasts the measurement
  go->SetActive(true);
  manager.missions.emplace_back(&m);
  return &m;
}

int arrivals = 0;

// Two mission pedestrians walking from their spots to the kerb beside the car and back, on and on.
bool AddPassengers(engine::World& world) {
  auto* prefab = engine::Resources::Load<engine::Prefab>("City/citizen_01");
  if (!prefab) return false;
  const engine::Vector3 car = kCourseOrigin;
  const engine::Vector3 spots[] = {car + engine::Vector3(8, 0, 2), car + engine::Vector3(-8, 0, -2)};
  // The pavement's edge beside the car: the road itself is not on the pedestrians' mesh.
  const engine::Vector3 doors[] = {car + engine::Vector3(6, 0, 0), car + engine::Vector3(-6, 0, 0)};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* go = engine::Instantiate(*prefab, spots[i], engine::Quaternion::identity);
    auto* citizen = go ? go->GetComponent<Citizen>() : nullptr;
    if (!citizen) return false;
    citizen->SetForMission(false, false, false);
    citizen->SetWalkableArea(-1);
    engine::Ref<Citizen> who(citizen);
    auto toDoor = std::make_shared<bool>(true);
    citizen->onReachDestination.Subscribe([who, toDoor, spot = spots[i], door = doors[i]](Citizen*, engine::Vector3) {
      *toDoor = !*toDoor;
      ++arrivals;
      if (who) who->MoveToPosition(*toDoor ? door : spot);
    });
    citizen->MoveToPosition(doors[i]);
  }
  world.StepFrames(2);
  return true;
}

// range(0): 0 free ride with the car at the course's spawn point, 1 the parking course running,
// 2 free ride there with two passengers boarding.
void BM_PlayFrameCivilMission(benchmark::State& state) {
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
    world.StepFrames(30);
    if (state.range(0) != 1) {
      // Free ride where the course would be, so that both runs see the same part of the city.
      GameController* driver = GameController::Instance();
      if (!driver || !driver->CurrentCar) {
        state.SkipWithError("no current car");
        return;
      }
      driver->CurrentCar.transform->SetPositionAndRotation(kCourseOrigin + engine::Vector3(0, 0.6f, 0),
                                                           engine::Quaternion::identity);
      if (state.range(0) == 2 && !AddPassengers(world)) {
        state.SkipWithError("no passengers");
        return;
      }
    } else {
      ParkingMission* parking = AddParking(*manager);
      parking->StartMission();
      world.StepSeconds(10);  // the preview, then the player drives
      if (!parking->Started() || !parking->IsTimerActive() || parking->MaxPoints != 3) {
        state.SkipWithError("the parking course did not start");
        return;
      }
    }
    for (int i = 0; i < 120; ++i) world.Step();
    arrivals = 0;
    for (auto _ : state) world.Step();
    if (state.range(0) == 2) state.counters["arrivals"] = arrivals;
  }
}
BENCHMARK(BM_PlayFrameCivilMission)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
