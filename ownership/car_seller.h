#pragma once
// The car seller of the play scene. So far only its class-wide event, which the car manager hears.
#include "engine/object/behaviour.h"
#include "engine/runtime/world_event.h"

class CarState;

class CarSeller : public engine::Behaviour {
 public:
  /// A sale ended: the car's entry and whether it was sold.
  static inline engine::WorldEvent<const CarState*, bool> onCarSellFinished;
};
