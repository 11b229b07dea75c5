#pragma once
// A turbo tier: a performance part that may switch the controller's turbo on.
#include "car_model/performance_config.h"

class TurboConfig : public PerformanceConfig {
 public:
  bool useTurbo = false;

  void Describe(engine::Fields& f) override {
    PerformanceConfig::Describe(f);
    f("useTurbo", useTurbo);
  }
};
