#pragma once
// The popup service's preset messages; a car's tank names the one shown while its filler is
// closed.
#include <cstdint>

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
};
