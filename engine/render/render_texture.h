#pragma once
// A texture that a camera renders into. Its pixels live on the CPU: a camera rendering into it
// clears them and draws the text labels it sees (text decals are made this way); code that
// renders into one and hands it on reads them back.
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTexture final : public Texture {
 public:
  RenderTexture() = default;
  /// A size below one pixel is logged and becomes 1.
  RenderTexture(int width, int height, int depth);

  int width() const override { return width_; }
  int height() const override { return height_; }
  int depth() const { return depth_; }
  /// Makes the pixels (clear) when they do not exist yet.
  void Create();
  /// Frees the pixels.
  void Release();
  bool IsCreated() const { return created_; }

  /// The pixels, row by row from the bottom-left (created on first use).
  const std::vector<Color>* ReadablePixels() const override;
  std::vector<Color>& Pixels();
  /// Every pixel set to the colour.
  void Clear(const Color& color);
  /// Out-of-range coordinates give clear.
  Color GetPixel(int x, int y) const;

  void Describe(Fields& f) override;

 private:
  int width_ = 256;
  int height_ = 256;
  int depth_ = 24;
  bool created_ = false;
  mutable std::vector<Color> pixels_;
};

}  // namespace engine
