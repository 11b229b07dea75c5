#pragma once
// A behaviour on an object kept across scene loads, for routines that must outlive the
// component that asks for them (a button that re-enables itself after its panel closed).
#include "engine/object/behaviour.h"

class RoutineHost final : public engine::Behaviour {
 public:
  /// The current world's host, created on first use.
  static RoutineHost& Instance();
};
