#pragma once
// The shared finish of a body material option: price, picture and the shader values.
#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/reflect/fields.h"

#include "engine/widgets/sprite.h"

class CarMaterialSettings final : public engine::Asset {
 public:
  engine::Sprite* icon = nullptr;
  engine::Color iconColor = engine::Color::white;
  std::int32_t price = 0;
  float metallic = 0.2f;
  float smoothness = 1;
  /// The body colour tints this material.
  bool colorable = true;
  /// The material's mask colour.
  engine::Color customColor = engine::Color::white;

  void Describe(engine::Fields& f) override {
    f("icon", icon);
    f("iconColor", iconColor);
    f("price", price);
    f("metallic", metallic);
    f("smoothness", smoothness);
    f("colorable", colorable);
    f("customColor", customColor);
  }
};
