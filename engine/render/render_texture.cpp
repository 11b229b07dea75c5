#include "engine/render/render_texture.h"

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

namespace engine {
namespace {
int Side(int v, const char* what) {
  if (v >= 1) return v;
  Debug::LogError("RenderTexture: bad {0} {1}; 1 is used", what, v);
  return 1;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(Side(width, "width")), height_(Side(height, "height")), depth_(depth) {}

void RenderTexture::Describe(Fields& f) {
  f("width", width_);
  f("height", height_);
  f("depth", depth_);
  if (f.IsReading()) {
    width_ = Side(width_, "width");
    height_ = Side(height_, "height");
  }
}

}  // namespace engine
