#pragma once
// A door option: how the front doors open (lift, slide or swing by an offset).
#include <cstdint>

#include "car_model/base_config.h"
#include "engine/math/vector3.h"

class DoorsConfig : public BaseConfig {
 public:
  /// Not read.
  std::int32_t partsMask = 1;
  bool rotate = false;
  bool move = false;
  /// The opened front-left door's offset and turn (the right door mirrors them).
  engine::Vector3 position;
  engine::Vector3 rotation;

  void Describe(engine::Fields& f) override {
    BaseConfig::Describe(f);
    f("partsMask", partsMask);
    f("rotate", rotate);
    f("move", move);
    f("position", position);
    f("rotation", rotation);
  }
};
