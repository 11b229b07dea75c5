#pragma once
// A body material option. Its price and picture come from its settings asset when it has one;
// body materials can never be unlocked one by one (LockedAlways is always true).
#include "car_model/base_config.h"
#include "car_model/car_material_settings.h"

#include "engine/render/material.h"

class MaterialConfig : public BaseConfig {
 public:
  engine::Material* material = nullptr;
  CarMaterialSettings* materialSettings = nullptr;

  void Describe(engine::Fields& f) override;

  bool LockedAlways() const override { return true; }
  std::int32_t Price() const override { return materialSettings ? materialSettings->price : price; }
  void SetPrice(std::int32_t value) override;
  engine::Sprite* Icon() const override { return materialSettings ? materialSettings->icon : icon; }
  void SetIcon(engine::Sprite* value) override;
  engine::Color IconColor() const override { return materialSettings ? materialSettings->iconColor : iconColor; }
  void SetIconColor(const engine::Color& value) override;
  std::string configName() const override;
};
