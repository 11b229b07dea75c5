#pragma once
// The character pictured beside a mission's entry dialog: the picture, whether it faces the
// other way, and where it stands along the dialog.
#include "engine/assets/asset.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"

class GirlImageData final : public engine::Asset {
 public:
  engine::Sprite* image = nullptr;
  /// Shown mirrored.
  bool flip = false;
  /// Its horizontal anchored position.
  float xPosition = 0;

  void Describe(engine::Fields& f) override {
    f("image", image);
    f("flip", flip);
    f("xPosition", xPosition);
  }
};
