#pragma once
// An option that mounts a template (the wheels).
#include "car_model/base_config.h"
#include "engine/math/vector3.h"

#include "engine/assets/prefab.h"

class ModelConfig : public BaseConfig {
 public:
  engine::Prefab* model = nullptr;
  engine::Vector3 positionOffset;
  engine::Vector3 rotationOffset;
  float scale = 1;
  bool colorable = true;

  void Describe(engine::Fields& f) override;
  /// The template's name, else the base's.
  std::string configName() const override;
};
