#pragma once
// A picture and its tint, as the entry screens show a mission's icon.
#include "engine/math/color.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"

struct ImageData {
  engine::Sprite* icon = nullptr;
  engine::Color color{0, 0, 0, 0};

  ImageData() = default;
  ImageData(engine::Sprite* sprite, const engine::Color& tint) : icon(sprite), color(tint) {}

  void Describe(engine::Fields& f) {
    f("icon", icon);
    f("color", color);
  }
};
