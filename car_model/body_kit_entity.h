/*
 * Holds the record an option points to: BodyKitConfig reads and writes price, image and color
 * through its entity pointer, so a change made through one option shows in others with the same
 * entity.
 */
#pragma once
// A body kit's shared data: its template, picture and price.
#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/reflect/fields.h"

#include "engine/assets/prefab.h"
#include "engine/widgets/sprite.h"

class BodyKitEntity final : public engine::Asset {
 public:
  std::int32_t price = 1000;
  engine::Sprite* image = nullptr;
  engine::Color color = engine::Color::white;
  engine::Prefab* model = nullptr;
  /// Not read.
  bool isColorable = false;

  void Describe(engine::Fields& f) override {
    f("price", price);
    f("image", image);
    f("color", color);
    f("model", model);
    f("isColorable", isColorable);
  }
};
