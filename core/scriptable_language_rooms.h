#pragma once
// The language choice of the online rooms (a configuration asset), kept apart from the game's
// language under its own key of the key-value store.
#include <string>
#include <vector>

#include "core/room_language.h"
#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

struct RoomLanguageState {
  std::string name;
  RoomLanguage language = RoomLanguage::English;
  engine::Sprite* icon = nullptr;
  void Describe(engine::Fields& f);
};

class ScriptableLanguageRooms final : public engine::Asset {
 public:
  static constexpr const char* ONLINE_LANGUAGE_PREF_TAG = "online_current_language";

  RoomLanguage defaultLanguage = RoomLanguage::English;
  std::vector<RoomLanguageState> LanguageStates;

  void Describe(engine::Fields& f) override;

  /// The stored room language; on first use (or when the stored name is not a language) the
  /// device's language when the list holds it, else defaultLanguage, stored.
  RoomLanguage OnlineLanguage() const;
  void SetOnlineLanguage(RoomLanguage language) const;
  bool LanguageContains(RoomLanguage language) const { return IndexOf(language) >= 0; }
  /// Index of the first state with the language; -1 when none.
  int IndexOf(RoomLanguage language) const;
  /// Replaces the states by copies of the game's offered languages.
  void Adding();
};
