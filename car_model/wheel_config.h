#pragma once
// A wheel option: its template and the range its rims may be scaled in.
#include "car_model/model_config.h"

class WheelConfig : public ModelConfig {
 public:
  bool changeDiscSize = false;
  float minDiscSize = 0;
  float maxDiscSize = 0;

  void Describe(engine::Fields& f) override {
    ModelConfig::Describe(f);
    f("changeDiscSize", changeDiscSize);
    f("minDiscSize", minDiscSize);
    f("maxDiscSize", maxDiscSize);
  }
};
