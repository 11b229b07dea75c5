#pragma once
// The process as drivo sets it up, for the play-scene benchmarks: shipped data, every type, a
// store on a fresh folder and a saved game past the first run, with the default car chosen.
#include "apps/drivo/game_registration.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/scenes/game_controller.h"
#include "engine/assets/resources.h"
#include "engine/runtime/application.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "ui/traffic_settings.h"

struct BenchGame {
  /// Where the play scene puts the player: in the car (as on any start after the first drive)
  /// or on foot beside it.
  enum class Seat { InCar, OnFoot };

  engine::testing::TempDir store;

  explicit BenchGame(Seat seat = Seat::InCar) {
    engine::RegisterAssetLoaders();
    engine::KeyValueStore::SetDefaultFolder(store.Path());
    engine::Application::SetDataPath(engine::testing::DataPath());
    engine::Resources::UnloadAll();
    drivo::RegisterGameTypes();
    GameData::Load();
    GameState::SetCurrentCar("car_priora");
    GameState::SetDefaultCarSelected(true);
    // The traffic setting at its top, the most city life a player can ask for (a fresh store's
    // two cars and two walkers would measure an empty city).
    TrafficSettings::SetTrafficDencity(1);
    // Past the guided first run, whose mission would otherwise take the scene over.
    GameData::SetInt("first_launch_mission_completed", 1);
    if (seat == Seat::InCar) GameController::SetPlayerInCarSaved(true);
  }
  ~BenchGame() {
    GameData::Unload();
    engine::Resources::UnloadAll();
    engine::KeyValueStore::CloseInstance();
    engine::KeyValueStore::SetDefaultFolder({});
  }
};
