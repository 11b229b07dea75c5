#pragma once
// A performance part at one tier: what it adds to the car's stock engine values.
#include "car_model/base_config.h"

class PerformanceConfig : public BaseConfig {
 public:
  float engineTorque = 0;
  float maxSpeed = 0;
  float engineInertia = 0;
  float maxSoundPitch = 0;
  float brakeTorque = 0;
  bool useExhaustFlame = false;

  void Describe(engine::Fields& f) override;
  /// "STOCK" for index 0 (or below), else "TIER {index}".
  std::string configName() const override;
};

class ExhaustConfig : public PerformanceConfig {};
