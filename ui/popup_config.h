#pragma once
// One preset notice of the scene's popup: its kind, and a title and message that are texts or
// localization ids. A car's tank names the kind shown while its filler is closed.
#include <cstdint>
#include <string>

#include "engine/reflect/fields.h"

struct PopupConfig {
  enum class Type : std::int32_t {
    OPEN_TRUNK = 0,
    TRUNK_FULL = 1,
    DISCONNECTED = 2,
    OPEN_OIL_TANK = 3,
    MISSION_UNAVAILABLE_WITHOUT_TRUNK = 4,
    OPEN_OIL_TANK_AND_CLOSE_TRUNK = 5,
    CANT_SUBS_ON_CAR = 6,
    OPEN_OIL_TANK_AND_OPEN_HOOD = 7,
    MISSION_UNAVAILABLE_FOR_ELECTRIC_CAR = 8,
    OPEN_ELECTRIC_TANK = 9,
  };

  Type type = Type::OPEN_TRUNK;
  std::string title;
  std::string message;
  /// Look both texts up in the current language.
  bool localized = false;

  void Describe(engine::Fields& f) {
    f("type", type);
    f("title", title);
    f("message", message);
    f("localized", localized);
  }
};
