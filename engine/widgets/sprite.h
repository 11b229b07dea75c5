#pragma once
// A named picture region. Headless there are no pixels: a sprite is its name, its rectangle in
// its texture and its pivot. Loaded by name from data/Resources/<name>.json, made in code with
// Create, or taken from a SpriteAtlas.
#include <string>

#include "engine/assets/asset.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/reflect/fields.h"

namespace engine {

class Sprite final : public Asset {
 public:
  /// Pixels of the texture the sprite covers.
  Rect rect;
  /// Normalised pivot inside rect.
  Vector2 pivot{0.5f, 0.5f};
  /// Name of the texture it comes from (may be empty).
  std::string texture;

  void Describe(Fields& f) override {
    f("rect", rect);
    f("pivot", pivot);
    f("texture", texture);
  }

  /// A sprite made at run time, kept in the resources cache under its name.
  static Sprite* Create(const std::string& name, const Rect& rect, const Vector2& pivot, const std::string& texture = {});
};

}  // namespace engine
