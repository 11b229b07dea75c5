#pragma once
// A car's decal options inside its tuning configuration: the paint catalogue, the picture
// options of each of its categories (in catalogue order), the option that stands for text
// decals and the always-locked "none" option.
#include <vector>

#include "car_model/base_config.h"
#include "car_model/brush_config.h"
#include "car_model/image_decal_config.h"
#include "car_model/paint_settings.h"

/// The picture options of one catalogue category.
class PaintDecalCategory {
 public:
  std::vector<ImageDecalConfig> decals;

  void Describe(engine::Fields& f) { f("decals", decals); }
};

class PaintConfig {
 public:
  PaintSettings* paint = nullptr;
  std::vector<PaintDecalCategory> categories;
  BrushConfig textConfig;
  BaseConfig noneConfig;

  PaintConfig();

  /// Reading ties each picture option and the text option to its catalogue lock data.
  void Describe(engine::Fields& f);

  /// The catalogue's categories (empty without one).
  const std::vector<PaintSettings::BrushCategory>& GetCategories() const;
  /// The image of a brush; null, logged, without a catalogue or for a bad index.
  engine::Texture2D* GetTexture(int category, int texture) const;
  /// The option of a decal choice: noneConfig below -100, none for other negative categories,
  /// textConfig for a category without pictures, else the picture option. A category or picture
  /// index outside the lists gives none, logged.
  const BaseConfig* GetConfig(int category, int texture) const;

 private:
  void Link();
};
