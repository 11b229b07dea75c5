#pragma once
// A sub-object (a tuning accessory) that must follow the visible body: the car hangs it on one
// part with the separated body and on another with the combined one.
#include "driving/car_part_type.h"
#include "engine/object/behaviour.h"

class DynamicPart : public engine::Behaviour {
 public:
  CarPartType separateParent = CarPartType::CHASIS;
  CarPartType combinedParent = CarPartType::CHASIS;

  void Describe(engine::Fields& f) override;
};
