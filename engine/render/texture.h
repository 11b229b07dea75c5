#pragma once
// Base of textures that materials refer to by property name.
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Asset {
 public:
  virtual int width() const = 0;
  virtual int height() const = 0;
  /// The pixels row by row from the bottom-left when the CPU holds them (painting reads brush
  /// images and text shapes through this), else null.
  virtual const std::vector<Color>* ReadablePixels() const { return nullptr; }

  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;
};

}  // namespace engine
