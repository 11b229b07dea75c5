/*
 * Reads and writes the decal catalogue and looks up its pictures and icons by index. The
 * catalogue's own Describe passes the category list on, and each category does the same for its
 * brushes and text lock.
 */
#include "car_model/paint_settings.h"

#include "engine/log/debug.h"
#include "engine/render/texture2d.h"
#include "engine/widgets/sprite.h"

void PaintSettings::LockData::Describe(engine::Fields& f) {
  f("lockType", lockType);
  f("price", price);
  f("isLockedAlways", isLockedAlways);
}

void PaintSettings::Brush::Describe(engine::Fields& f) {
  // The lock fields come first and sit beside the texture in the same record, not in a nested one.
  LockData::Describe(f);
  f("texture", texture);
}

void PaintSettings::BrushCategory::Describe(engine::Fields& f) {
  f("icon", icon);
  f("brushes", brushes);
  f("data", data);
}

void PaintSettings::Describe(engine::Fields& f) { f("categories", categories); }

engine::Texture2D* PaintSettings::GetTexture(int category, int brush) const {
  // The signs are tested before the casts, as -1 cast to size_t would be a huge index. The
  // category is tested before its brushes are read.
  if (category < 0 || category >= static_cast<int>(categories.size()) || brush < 0 ||
      brush >= static_cast<int>(categories[static_cast<std::size_t>(category)].brushes.size())) {
    engine::Debug::LogError("Paint settings {0} have no brush {1} in category {2}", Name(), brush, category);
    return nullptr;
  }
  return categories[static_cast<std::size_t>(category)].brushes[static_cast<std::size_t>(brush)].texture;
}

engine::Sprite* PaintSettings::GetCategorySprite(int category) const {
  if (category < 0 || category >= static_cast<int>(categories.size())) {
    engine::Debug::LogError("Paint settings {0} have no category {1}", Name(), category);
    return nullptr;
  }
  return categories[static_cast<std::size_t>(category)].icon;
}
