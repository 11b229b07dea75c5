#pragma once
// A weight-reduction tier: kilograms taken off the car's stock mass.
#include <cstdint>

#include "car_model/performance_config.h"

class WeightReductionConfig : public PerformanceConfig {
 public:
  std::int32_t weightReduction = 0;

  void Describe(engine::Fields& f) override {
    PerformanceConfig::Describe(f);
    f("weightReduction", weightReduction);
  }
};
