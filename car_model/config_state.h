/*
 * Plain numbers with defaults, listed by name so that authored data can replace them.
 */
#pragma once
// A car's stats untuned or fully tuned, authored for display; no operation reads it.
#include <cstdint>

#include "engine/reflect/fields.h"

struct ConfigState {
  float maxSpeed = 200;
  float engineTorque = 2000;
  float engineInertia = 1;
  float brakesTorque = 2500;
  float soundPitch = 1.1f;
  float mass = 1500;
  std::int32_t totalGears = 5;
  float gearShiftingDelay = 0.25f;
  float gearShiftingTreshold = 0.8f;
  std::int32_t price = 0;

  // The keys have to match the authored data letter for letter, gearShiftingTreshold included; a
  // renamed key would no longer find its stored value.
  void Describe(engine::Fields& f) {
    f("maxSpeed", maxSpeed);
    f("engineTorque", engineTorque);
    f("engineInertia", engineInertia);
    f("brakesTorque", brakesTorque);
    f("soundPitch", soundPitch);
    f("mass", mass);
    f("totalGears", totalGears);
    f("gearShiftingDelay", gearShiftingDelay);
    f("gearShiftingTreshold", gearShiftingTreshold);
    f("price", price);
  }
};
