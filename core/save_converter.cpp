#include "core/save_converter.h"

#include <exception>
#include <string>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/save_strings.h"
#include "core/string_extensions.h"
#include "engine/log/debug.h"

SaveConverter::Result SaveConverter::Convert() {
  if (GameData::GetInt(VERSION_KEY) > 0) return Result::AlreadyConverted;
  // Start-up must finish whatever happens here; a record left unmarked is converted again next
  // time, which is safe because a key already renamed is no longer found under its old name.
  try {
    SaveStrings strings;
    strings.Tags().ForEach([](std::string_view oldKey, const std::string& name) {
      GameData::ChangeKey(oldKey, StringExtensions::GetStableHashString(name));
    });
  } catch (const std::exception& e) {
    engine::Debug::LogError("Cannot convert the saved game: {0}", e.what());
    return Result::Failed;
  } catch (...) {
    engine::Debug::LogError("Cannot convert the saved game: {0}", "unknown error");
    return Result::Failed;
  }
  GameData::SetInt(VERSION_KEY, SAVE_VERSION);
  GameSaveManager::Save(true);
  return Result::Converted;
}
