#pragma once
// A race of the drag and time-trial tests on real ground: the player's own car parked, the
// countdown, a grid, a course of waypoints, a panel; started through the mission itself.
#include <gtest/gtest.h>

#include <vector>

#include "car_model/car_settings.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/spawn_points.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/countdown_controller.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/missions_test_types.h"
#include "missions/race_mission.h"

namespace test_race_events {

class RaceFixture : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
    GameData::Load();
    GameState::SetCurrentCar("car_priora");
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>().size = {2000, 1, 2000};
    ownCar = CarSettings::FindCarById("car_priora")->InstantiateGameModel({0, 0.6f, -40}, {}, nullptr);
    MissionSceneServices::Hooks hooks;
    hooks.currentCar = [this] { return CarManagerCar(*(currentCar ? currentCar : ownCar)); };
    MissionSceneServices::Install(std::move(hooks));
    engine::GameObject::Create("Countdown")->AddComponent<CountdownController>();
  }
  void TearDown() override {
    MissionSceneServices::Uninstall();
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  /// A race of type T under an inactive object, with its grid facing +x and its course; the
  /// caller sets the panel and activates it (Place).
  template <class T>
  T& Race(const char* id, std::vector<engine::Vector3> grid, std::vector<engine::Vector3> course, bool closed) {
    engine::GameObject* go = engine::GameObject::Create(id);
    go->SetActive(false);
    T& race = go->template AddComponent<T>();
    race.missionID = id;
    race.startWithPreloader = false;
    race.lockAfterComplete = 0;
    race.racersCount = static_cast<int>(grid.size());
    engine::GameObject* gridObject = Child(*go, "Grid");
    gridObject->AddComponent<SpawnPoints>();
    for (const auto& at : grid)
      Child(*gridObject, "Place")->transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0, 90, 0));
    engine::GameObject* courseObject = Child(*go, "Course");
    auto& container = courseObject->AddComponent<Vexa_AIWaypointsContainer>();
    container.closeCircle = closed;
    container.passDistance = 6;
    for (const auto& at : course) {
      engine::GameObject* point = Child(*courseObject, "Waypoint");
      point->transform().SetPosition(at);
      container.waypoints.emplace_back(&point->transform());
    }
    return race;
  }
  void Place(RaceMission& race) {
    race.gameObject().SetActive(true);
    engine::GameObject* manager = engine::GameObject::Create("MissionManager");
    manager->SetActive(false);
    manager->AddComponent<MissionManager>().missions = {&race};
    manager->SetActive(true);
  }
  static engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    return go;
  }
  /// Starts the race and runs the preview and the countdown: the timer runs after it.
  void StartAndGo(RaceMission& race) {
    race.StartMission();
    for (int i = 0; i < 1200 && !race.IsTimerActive(); ++i) world.Step();  // up to the frame of the start
    ASSERT_TRUE(race.Started());
    ASSERT_TRUE(race.IsTimerActive());
    ASSERT_TRUE(race.MissionPlayerCar);
  }

  engine::World world;
  engine::GameObject* ownCar = nullptr;
  engine::GameObject* currentCar = nullptr;
};

}  // namespace test_race_events
