/*
 * Extends the base option with one described colour, white until data sets it.
 */
#pragma once
// A colour option.
#include "car_model/base_config.h"

class ColorConfig : public BaseConfig {
 public:
  engine::Color color = engine::Color::white;

  void Describe(engine::Fields& f) override {
    BaseConfig::Describe(f);
    f("color", color);
  }
};
