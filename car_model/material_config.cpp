/*
 * Writes the price, icon and icon colour where the getters read them: in the settings asset when
 * there is one, else in the option's own fields.
 */
#include "car_model/material_config.h"

#include "engine/render/material.h"

void MaterialConfig::Describe(engine::Fields& f) {
  BaseConfig::Describe(f);
  f("material", material);
  f("materialSettings", materialSettings);
}

// With an asset, the new price shows in every option that shares it.
void MaterialConfig::SetPrice(std::int32_t value) {
  if (materialSettings)
    materialSettings->price = value;
  else
    price = value;
}

void MaterialConfig::SetIcon(engine::Sprite* value) {
  if (materialSettings)
    materialSettings->icon = value;
  else
    icon = value;
}

void MaterialConfig::SetIconColor(const engine::Color& value) {
  if (materialSettings)
    materialSettings->iconColor = value;
  else
    iconColor = value;
}

std::string MaterialConfig::configName() const {
  return materialSettings ? materialSettings->Name() : BaseConfig::configName();
}
