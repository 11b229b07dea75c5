/*
 * Ties a car's decal options to the paint catalogue and answers lookups by category and index.
 * Describe fills the lists and, when reading, runs Link, which pairs options with brushes by
 * position. The text option then points into the catalogue's category vector, which must not be
 * reallocated while this config is in use.
 */
#include "car_model/paint_config.h"

#include "engine/log/debug.h"

PaintConfig::PaintConfig() { noneConfig.SetLockedAlways(true); }

void PaintConfig::Describe(engine::Fields& f) {
  f("paint", paint);
  f("categories", categories);
  f("textConfig", textConfig);
  if (f.IsReading()) Link();
}

void PaintConfig::Link() {
  if (!paint) return;
  // Lists of unequal length pair up to the shorter one: 5 options against 3 brushes link 0 to 2,
  // and the rest stay unlinked.
  for (std::size_t c = 0; c < categories.size() && c < paint->categories.size(); ++c) {
    auto& brushes = paint->categories[c].brushes;
    auto& decals = categories[c].decals;
    for (std::size_t b = 0; b < decals.size() && b < brushes.size(); ++b)
      if (!decals[b].data) decals[b].SetBrush(&brushes[b]);
  }
  // The text option takes the lock of the first text category.
  if (!textConfig.data)
    for (auto& category : paint->categories)
      if (category.brushes.empty()) {
        textConfig.data = &category.data;
        break;
      }
}

const std::vector<PaintSettings::BrushCategory>& PaintConfig::GetCategories() const {
  // Static, because the returned reference must outlive the call.
  static const std::vector<PaintSettings::BrushCategory> none;
  return paint ? paint->categories : none;
}

engine::Texture2D* PaintConfig::GetTexture(int category, int texture) const {
  if (!paint) {
    engine::Debug::LogError("The paint config has no paint settings; brush {0} of category {1} is none", texture,
                            category);
    return nullptr;
  }
  return paint->GetTexture(category, texture);
}

const BaseConfig* PaintConfig::GetConfig(int category, int texture) const {
  if (category < -100) return &noneConfig;
  if (category < 0) return nullptr;
  if (category >= static_cast<int>(categories.size())) {
    engine::Debug::LogError("The paint config has no decal category {0}", category);
    return nullptr;
  }
  const auto& decals = categories[static_cast<std::size_t>(category)].decals;
  // An empty list means text, so texture is not looked at here.
  if (decals.empty()) return &textConfig;
  if (texture < 0 || texture >= static_cast<int>(decals.size())) {
    engine::Debug::LogError("The paint config has no decal {0} in category {1}", texture, category);
    return nullptr;
  }
  return &decals[static_cast<std::size_t>(texture)];
}
