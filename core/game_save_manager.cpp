#include "core/game_save_manager.h"

#include <exception>

#include "core/game_data.h"
#include "engine/log/debug.h"

void GameSaveManager::Save(bool ignoreSavePeriod) {
  try {
    GameData::Save();
    // The cloud upload of the same record goes here, with ignoreSavePeriod deciding whether the
    // minute between uploads is kept.
    (void)ignoreSavePeriod;
  } catch (const std::exception& e) {
    engine::Debug::LogError("Saving error: {0}", e.what());
  }
}
