#pragma once
// The player's online connection settings, stored as JSON of its four fields in the saved game.
#include <string>

#include "engine/reflect/fields.h"

class DrivoConnectionConfig {
 public:
  static constexpr const char* LANGUAGE_ALL = "all";
  static constexpr const char* LANGUAGE_SYSTEM = "system";
  static constexpr const char* DEFAULT_NICKNAME = "Player";
  static constexpr const char* ROOM_MODE = "free_ride";

  std::string nickname = DEFAULT_NICKNAME;
  bool isPrivateRoom = false;
  /// The private room key the player typed; empty for none.
  std::string customKey;
  /// "all", "system", or empty for none (the private mode).
  std::string roomLanguage = LANGUAGE_SYSTEM;

  bool operator==(const DrivoConnectionConfig&) const = default;

  void Describe(engine::Fields& f) {
    f("nickname", nickname);
    f("isPrivateRoom", isPrivateRoom);
    f("customKey", customKey);
    f("roomLanguage", roomLanguage);
  }
};
