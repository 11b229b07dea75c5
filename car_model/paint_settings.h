#pragma once
// The decal catalogue of the paint station: brush categories, each with its icon, its pictures
// (brushes) and the lock of its text item. A category's index is the categoryID of the decals
// drawn from it; a category without brushes is a text category.
#include <cstdint>
#include <vector>

#include "car_model/lock_type.h"
#include "engine/assets/asset.h"
#include "engine/reflect/fields.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class PaintSettings final : public engine::Asset {
 public:
  /// The lock and price of an item.
  class LockData {
   public:
    LockType lockType = LockType::NONE;
    std::int32_t price = 0;
    bool isLockedAlways = false;

    virtual ~LockData() = default;
    virtual void Describe(engine::Fields& f);
  };

  /// One picture: its lock and price, and its image.
  class Brush final : public LockData {
   public:
    engine::Texture2D* texture = nullptr;

    void Describe(engine::Fields& f) override;
  };

  class BrushCategory {
   public:
    engine::Sprite* icon = nullptr;
    std::vector<Brush> brushes;
    /// The lock and price of the category's text item.
    LockData data;

    void Describe(engine::Fields& f);
  };

  std::vector<BrushCategory> categories;

  void Describe(engine::Fields& f) override;

  /// The image of a brush; null, logged, for an index outside the catalogue.
  engine::Texture2D* GetTexture(int category, int brush) const;
  /// The icon of a category; null, logged, for an index outside the catalogue.
  engine::Sprite* GetCategorySprite(int category) const;
};
