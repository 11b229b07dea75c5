#pragma once
// An element that shows a texture as it is (a camera's picture, for one), tinted by its colour.
#include "engine/widgets/graphic.h"

namespace engine {

class Texture;

class RawImage final : public Graphic {
 public:
  /// Shown texture, set at run time; null shows nothing.
  Texture* texture = nullptr;
};

}  // namespace engine
