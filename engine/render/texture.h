#pragma once
// Base of textures that materials refer to by property name.
#include "engine/assets/asset.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Asset {
 public:
  virtual int width() const = 0;
  virtual int height() const = 0;

  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;
};

}  // namespace engine
