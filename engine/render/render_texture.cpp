/*
 * Holds a texture's colours in a CPU buffer that is allocated on first use. Pixels, Clear and
 * GetPixel reach it through ReadablePixels, which makes the buffer match the current size; Release
 * empties it, and a later access builds it anew.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace engine {
namespace {
// A render target larger than this is refused: text decals and previews are small.
constexpr int kMaxSide = 4096;

int Side(int v, const char* what) {
  if (v >= 1 && v <= kMaxSide) return v;
  Debug::LogError("RenderTexture: bad {0} {1}; {2} is used", what, v, v < 1 ? 1 : kMaxSide);
  return v < 1 ? 1 : kMaxSide;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(Side(width, "width")), height_(Side(height, "height")), depth_(depth) {}

void RenderTexture::Create() {
  created_ = true;
  // Pixels already there at the right size are kept, so a second call doesn't wipe a drawn
  // picture.
  if (pixels_.size() != static_cast<std::size_t>(width_) * height_) pixels_.assign(static_cast<std::size_t>(width_) * height_, Color::clear);
}

void RenderTexture::Release() {
  created_ = false;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

const std::vector<Color>* RenderTexture::ReadablePixels() const {
  if (pixels_.size() != static_cast<std::size_t>(width_) * height_)
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color::clear);
  return &pixels_;
}

std::vector<Color>& RenderTexture::Pixels() {
  ReadablePixels();
  created_ = true;
  return pixels_;
}

void RenderTexture::Clear(const Color& color) { std::fill(Pixels().begin(), Pixels().end(), color); }

Color RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear;
  return (*ReadablePixels())[static_cast<std::size_t>(y) * width_ + x];
}

void RenderTexture::Describe(Fields& f) {
  f("width", width_);
  f("height", height_);
  f("depth", depth_);
  if (f.IsReading()) {
    width_ = Side(width_, "width");
    height_ = Side(height_, "height");
    // The length check alone would miss a swap such as 64 x 32 to 32 x 64, both 2048 pixels, and
    // keep the old picture.
    pixels_.clear();
  }
}

}  // namespace engine
