#pragma once
// The openable parts of a car body (FL, FR, RL, RR: front-left, front-right, rear-left,
// rear-right). Body kits name the part they hang on; the car object finds its parts by it.
#include <cstdint>

enum class CarPartType : std::int32_t {
  DOOR_FL = 0,
  DOOR_FR = 1,
  DOOR_RL = 2,
  DOOR_RR = 3,
  TRUNK = 4,
  HOOD = 5,
  GAS_TANK = 6,
  HOPPER = 7,
  WINDOW_FL = 8,
  WINDOW_FR = 9,
  WINDOW_RL = 10,
  WINDOW_RR = 11,
  CHASIS = 12,
};
