#pragma once
// The option of one picture decal: the brush whose lock it takes, and the brush's image.
#include "car_model/brush_config.h"
#include "engine/render/texture2d.h"

class ImageDecalConfig final : public BrushConfig {
 public:
  engine::Texture2D* texture = nullptr;

  void Describe(engine::Fields& f) override {
    BrushConfig::Describe(f);
    f("texture", texture);
  }
  /// data when it is a brush, else null.
  PaintSettings::Brush* Brush() const { return dynamic_cast<PaintSettings::Brush*>(data); }
  /// Stores the brush as data and its image as texture.
  void SetBrush(PaintSettings::Brush* brush) {
    data = brush;
    texture = brush ? brush->texture : nullptr;
  }
};
