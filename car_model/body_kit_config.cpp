/*
 * Appends the mounting fields after those of the base option.
 */
#include "car_model/body_kit_config.h"

void BodyKitConfig::Describe(engine::Fields& f) {
  BaseConfig::Describe(f);
  f("entity", entity);
  f("position", position);
  f("rotation", rotation);
  f("scale", scale);
  f("part", part);
}
