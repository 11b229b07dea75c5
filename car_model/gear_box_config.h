#pragma once
// A gearbox tier: a performance part that also sets the gear count and shifting.
#include <cstdint>

#include "car_model/performance_config.h"

class GearBoxConfig : public PerformanceConfig {
 public:
  std::int32_t totalGears = 5;
  /// Seconds.
  float gearShiftingDelay = 0.25f;
  float gearShiftingTreshold = 0.9f;

  void Describe(engine::Fields& f) override {
    PerformanceConfig::Describe(f);
    f("totalGears", totalGears);
    f("gearShiftingDelay", gearShiftingDelay);
    f("gearShiftingTreshold", gearShiftingTreshold);
  }
};
