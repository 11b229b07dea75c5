#pragma once
// The demo city as the scene tests load it: every game type registered, a fresh saved game on a
// temporary store (ResetFixture), the chosen first car stored as the menu stores it, then the
// play scene (build scene 2) loaded and its first frames stepped.
#include <gtest/gtest.h>

#include <string>

#include "apps/drivo/game_registration.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "driving/play_scene_services.h"
#include "engine/engine.h"
#include "engine/testing/reset_fixture.h"

namespace city_test {

/// The play scene's build index and the extra district's.
constexpr int kPlayScene = 2;
constexpr int kExtraScene = 4;

class CityTest : public engine::testing::ResetFixture {
 protected:
  void ResetGame() override {
    GameData::Unload();
    PlaySceneServices::Install({});
  }

  /// The saved game before the scene loads: the menu's first car, as a first start has it. The
  /// first-launch tutorial counts as done unless a test asks for it.
  void FirstStart(const std::string& car = "car_priora", bool firstLaunchDone = true) {
    drivo::RegisterGameTypes();
    GameData::Load();
    GameState::SetCurrentCar(car);
    GameState::SetDefaultCarSelected(true);
    if (firstLaunchDone) GameData::SetInt("first_launch_mission_completed", 1);
  }

  /// Loads the city and steps until its first frame has run.
  void LoadCity(int frames = 2) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(kPlayScene));
    world_.StepFrames(frames);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "play");
  }

  /// Loads the city again in the same world (the saved game stays in memory, as on a scene switch).
  void ReloadCity(int frames = 2) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(kPlayScene));
    world_.StepFrames(frames);
  }

  engine::World world_;
};

}  // namespace city_test
