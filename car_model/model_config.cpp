/*
 * Describes the mounted template with its placement, and names the option after that template when
 * one is set.
 */
#include "car_model/model_config.h"

#include "engine/assets/prefab.h"

void ModelConfig::Describe(engine::Fields& f) {
  BaseConfig::Describe(f);
  f("model", model);
  f("positionOffset", positionOffset);
  f("rotationOffset", rotationOffset);
  f("scale", scale);
  f("colorable", colorable);
}

std::string ModelConfig::configName() const { return model ? model->Name() : BaseConfig::configName(); }
