#pragma once
// The player's online connection settings, stored as JSON of its four fields in the saved game.
#include <optional>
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

  /// The room key: the private key for a private room, else "free_ride".
  std::string GetRoomMode() const { return isPrivateRoom ? customKey : ROOM_MODE; }
  /// "all" for a private room or any public choice but "system"; nothing for "system" (the
  /// caller then uses the player's online room language).
  std::optional<std::string> GetRoomLanguage() const {
    if (isPrivateRoom) return LANGUAGE_ALL;
    if (roomLanguage == LANGUAGE_SYSTEM) return std::nullopt;
    return LANGUAGE_ALL;
  }

  void Describe(engine::Fields& f) {
    f("nickname", nickname);
    f("isPrivateRoom", isPrivateRoom);
    f("customKey", customKey);
    f("roomLanguage", roomLanguage);
  }
};
