#pragma once
// The ground-clearance range: suspension travel in metres.
#include "car_model/base_config.h"

class ClirrensConfig : public BaseConfig {
 public:
  float min = 0.05f;
  float max = 0.5f;

  void Describe(engine::Fields& f) override {
    BaseConfig::Describe(f);
    f("min", min);
    f("max", max);
  }
};
