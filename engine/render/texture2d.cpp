/*
 * Holds a texture's pixels as float colours, but rounds what the setters write to the steps the
 * format can keep, so reads give what 8-bit storage would. New sizes go through Reinitialize,
 * which checks them before it changes anything. Writes drop the packed PNG form; after Compress,
 * that form is encoded when its bytes are first asked for.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/render/image_codec.h"
#include "engine/reflect/fields.h"

namespace engine {
namespace {
// Big enough for any texture the game paints; guards against absurd sizes in asset files.
constexpr int kMaxSide = 16384;
// Bounds the area as well as the sides: 16384 x 1024 just fits, 16384 x 1025 is refused.
constexpr long long kMaxPixels = 4096LL * 4096LL;

// The enum can hold a number that has no enumerator, such as 2; those drop out of the switch to
// false.
bool KnownFormat(TextureFormat f) {
  switch (f) {
    case TextureFormat::Alpha8:
    case TextureFormat::RGB24:
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::RGBAFloat:
      return true;
  }
  return false;
}

// The 256 values an 8-bit channel keeps.
const std::array<float, 256>& ByteValues() {
  // Filled once, on first use. Byte picks an entry by rounding: 0.5 * 255 + 0.5 = 128, so 0.5 is
  // kept as 128 / 255.
  static const std::array<float, 256> values = [] {
    std::array<float, 256> v{};
    for (int i = 0; i < 256; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
    return v;
  }();
  return values;
}
// Rounds half away from zero, as std::round does for these non-negative values, without the call.
float Byte(float v) { return ByteValues()[static_cast<std::size_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f)]; }

// Maps a coordinate into 0..size - 1. The remainder takes the sign of v, so a negative one is
// moved up by size: with size 2, -1 stays -1 and then becomes 1.
int Wrap(int v, int size, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
  int r = v % size;
  return r < 0 ? r + size : r;
}
}  // namespace

Texture2D::Texture2D() : pixels_(1, Color::white) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/) {
  // Without the 1x1 fallback a refused size would leave the pixel list empty while width and
  // height say 1.
  if (!Reinitialize(width, height, format)) Reinitialize(1, 1, TextureFormat::RGBA32);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format) {
  // The size checks come before any member changes, so a false return leaves size, format and
  // pixels as they were.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
      static_cast<long long>(width) * height > kMaxPixels) {
    Debug::LogError("Texture2D {0}: bad size {1}x{2}", Name(), width, height);
    return false;
  }
  if (!KnownFormat(format)) {
    Debug::LogError("Texture2D {0}: unknown format {1}; RGBA32 is used", Name(), static_cast<int>(format));
    format = TextureFormat::RGBA32;
  }
  width_ = width;
  height_ = height;
  format_ = format;
  // Needs format_ set first, because Stored reads it: clear becomes opaque black in RGB24 and
  // white with zero alpha in Alpha8.
  pixels_.assign(static_cast<size_t>(width) * height, Stored(Color::clear));
  Uncompress();
  return true;
}

int Texture2D::Index(int x, int y) const {
  return Wrap(y, height_, wrapMode) * width_ + Wrap(x, width_, wrapMode);
}

// Gives the colour as the current format keeps it. Channels the format lacks come back as 1; the
// float format passes values through, even outside 0..1.
Color Texture2D::Stored(const Color& c) const {
  switch (format_) {
    case TextureFormat::Alpha8:
      return Color(1, 1, 1, Byte(c.a));
    case TextureFormat::RGB24:
      return Color(Byte(c.r), Byte(c.g), Byte(c.b), 1);
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      return Color(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    case TextureFormat::RGBAFloat:
      break;
  }
  return c;
}

Color Texture2D::GetPixel(int x, int y) const { return pixels_[Index(x, y)]; }

void Texture2D::SetPixel(int x, int y, const Color& color) {
  Uncompress();
  pixels_[Index(x, y)] = Stored(color);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half steps, hence the 0.5. With width 2, u = 0.5 gives 0.5, midway
  // between pixels 0 and 1; u = 0 gives -0.5, whose left neighbour -1 is wrapped or clamped by
  // GetPixel.
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  // A bare cast would turn -0.5 into 0 and make the blend factor negative; floor gives -1 and a
  // factor of 0.5.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
    Debug::LogError("Texture2D {0}: block {1},{2} {3}x{4} lies outside the texture", Name(), x, y, w, h);
    return {};
  }
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(w) * h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.push_back(pixels_[(y + j) * width_ + x + i]);
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
    Debug::LogError("Texture2D {0}: block {1},{2} {3}x{4} lies outside the texture", Name(), x, y, w, h);
    return;
  }
  if (colors.size() != static_cast<size_t>(w) * h) {
    Debug::LogError("Texture2D {0}: {1} pixels given for a block of {2}", Name(), colors.size(), w * h);
    return;
  }
  // Reached only after both checks, so a refused call keeps the packed form too.
  Uncompress();
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) pixels_[(y + j) * width_ + x + i] = Stored(colors[j * w + i]);
}

void Texture2D::Apply(bool, bool) { ++applyCount_; }

void Texture2D::Describe(Fields& f) {
  // Locals take the values read, since size and format must change together with the pixel list,
  // through Reinitialize.
  int w = width_, h = height_;
  TextureFormat fmt = format_;
  f("width", w);
  f("height", h);
  f("format", fmt);
  f("wrapMode", wrapMode);
  f("filterMode", filterMode);
  if (f.IsWriting()) {
    f("pixels", pixels_);
    return;
  }
  // An image overrides the described size, format, fill and pixels: this branch returns whether or
  // not the file could be read.
  if (f.Has("image")) {
    std::string file;
    f("image", file);
    DecodedImage image;
    if (!ImageCodec::DecodeFile(Resources::Root() / file, image) ||
        !Reinitialize(image.width, image.height, TextureFormat::RGBA32)) {
      Debug::LogError("Texture2D {0}: the image {1} cannot be read; it stays {2}x{3}", Name(), file, width_, height_);
      return;
    }
    pixels_ = std::move(image.pixels);
    return;
  }
  // When nothing differs the present pixels stay. A refused size keeps the old one, and fill and
  // pixels then apply to that.
  if (w != width_ || h != height_ || fmt != format_) Reinitialize(w, h, fmt);
  Color fill = Color::clear;
  if (f.Has("fill")) {
    f("fill", fill);
    std::fill(pixels_.begin(), pixels_.end(), Stored(fill));
  }
  // Comes after fill, so a full list replaces it, while a list of the wrong length leaves the fill
  // in place.
  if (f.Has("pixels")) {
    std::vector<Color> given;
    f("pixels", given);
    SetPixels(given);
  }
}

std::unique_ptr<Texture2D> Texture2D::CopyReadable(TextureFormat format) const {
  auto copy = std::make_unique<Texture2D>(width_, height_, format);
  copy->SetName(Name());
  copy->wrapMode = wrapMode;
  copy->filterMode = filterMode;
  std::vector<Color>& out = copy->pixels_;
  // Rounds as Stored does for these two formats, but fetches the table once and skips the switch
  // for each pixel.
  if (format == TextureFormat::RGBA32 || format == TextureFormat::ARGB32) {
    const std::array<float, 256>& table = ByteValues();
    auto byte = [&table](float v) { return table[static_cast<std::size_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f)]; };
    for (std::size_t i = 0; i < out.size(); ++i) {
      const Color& c = pixels_[i];
      out[i] = Color(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    }
  } else {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = copy->Stored(pixels_[i]);
  }
  return copy;
}

void Texture2D::Compress(bool highQuality) {
  // Only marks the work; dropping the old bytes makes room for an encoding at the new level.
  compressPending_ = true;
  compressLevel_ = highQuality ? 2 : 1;
  compressed_.clear();
}

// Encodes at most once per Compress, then hands out the kept bytes. The result refers to the
// member, so a later write or Compress empties it under the caller.
const std::vector<std::uint8_t>& Texture2D::CompressedBytes() const {
  if (compressPending_) {
    compressPending_ = false;
    compressed_ = ImageCodec::EncodePNG(width_, height_, pixels_, compressLevel_);
  }
  return compressed_;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePNG(width_, height_, pixels_, 6); }

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
  DecodedImage image;
  // Decodes into a local first, so bytes that fail never reach Reinitialize and the texture stays
  // as it was.
  if (!ImageCodec::Decode(bytes, image) || !Reinitialize(image.width, image.height, TextureFormat::RGBA32)) return false;
  pixels_ = std::move(image.pixels);
  return true;
}

bool Texture2D::WritePNG(const std::string& path) const { return ImageCodec::WritePNG(path, width_, height_, pixels_); }

}  // namespace engine
