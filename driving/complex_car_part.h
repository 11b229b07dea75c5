#pragma once
// A car part made of several interactive objects (a hood of two halves, a lid with an inner
// cover); the service stations open and close the additional ones together with the main one.
#include <vector>

#include "driving/car_part.h"

class ComplexCarPart : public CarPart {
 public:
  std::vector<engine::Ref<InteractiveCarPart>> additionalParts;

  const std::vector<engine::Ref<InteractiveCarPart>>& AdditionalParts() const { return additionalParts; }

  void Describe(engine::Fields& f) override;
};
