#pragma once
// How a car or a tuning option is obtained. The value 2 is not used.
#include <cstdint>

enum class LockType : std::int32_t {
  NONE = 0,
  MONEY = 1,
  AD = 3,
  MISSION = 4,
  SOCIAL = 5,
  LOCKED_ALWAYS = 6,
  BLUEPRINTS = 7,
};
