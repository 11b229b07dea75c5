#pragma once
// A texture that a camera renders into. Headless nothing is drawn into it; its size and state are
// kept so that code which renders into one and hands it on works unchanged.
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
  void Create() { created_ = true; }
  void Release() { created_ = false; }
  bool IsCreated() const { return created_; }

  void Describe(Fields& f) override;

 private:
  int width_ = 256;
  int height_ = 256;
  int depth_ = 24;
  bool created_ = false;
};

}  // namespace engine
