#pragma once
// A configuration asset listing the sprites packed together ("CarIconsAtlas"); sprites are
// looked up by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"

namespace engine {

class SpriteAtlas final : public Asset {
 public:
  std::vector<std::string> sprites;

  void Describe(Fields& f) override { f("sprites", sprites); }

  int spriteCount() const { return static_cast<int>(sprites.size()); }
  /// The atlas's sprite of that name, or null (logged) when the atlas does not list it.
  Sprite* GetSprite(const std::string& name);

 private:
  std::vector<std::unique_ptr<Sprite>> made_;
};

}  // namespace engine
