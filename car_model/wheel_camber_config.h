/*
 * Adds a range, -5 to 2 by default, to the fields BaseConfig describes.
 */
#pragma once
// The camber range in degrees.
#include "car_model/base_config.h"

class WheelCamberConfig : public BaseConfig {
 public:
  float min = -5;
  float max = 2;

  void Describe(engine::Fields& f) override {
    BaseConfig::Describe(f);
    f("min", min);
    f("max", max);
  }
};
