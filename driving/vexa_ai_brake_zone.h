#pragma once
// A trigger volume where AI cars slow down to a target speed.
#include "engine/object/behaviour.h"

class Vexa_AIBrakeZone final : public engine::Behaviour {
 public:
  /// km/h
  float targetSpeed = 50;
  void Describe(engine::Fields& f) override;
};
