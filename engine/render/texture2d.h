#pragma once
// A texture whose pixels live on the CPU and can be read and written (decals, painted bodies,
// screenshots). Nothing is uploaded anywhere; Apply only counts how often the pixels were applied.
//
// As an asset, data/Resources/<name>.json describes it:
//   {"width": 2, "height": 2, "format": 4, "fill": {"r":1,"g":1,"b":1,"a":1}, "pixels": [[r,g,b,a], ...]}
// "pixels" (row by row from the bottom-left) is optional; without it every pixel is "fill".
// "image" names a PNG file under data/Resources instead (a brush picture): size and pixels come
// from it, in RGBA32.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace engine {

/// How pixels are stored: the 8-bit formats keep 1/255 steps, the float format keeps floats.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGBAFloat = 20 };

class Texture2D final : public Texture {
 public:
  /// A 1x1 white texture (assets start like this before their description is read).
  Texture2D();
  /// A new texture of the size; every pixel starts clear (0, 0, 0, 0) as the engine usual does.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

  int width() const override { return width_; }
  int height() const override { return height_; }
  TextureFormat format() const { return format_; }

  /// Out-of-range coordinates wrap or clamp by wrapMode.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  /// Bilinear sample at normalised coordinates (0..1).
  Color GetPixelBilinear(float u, float v) const;
  /// Every pixel, row by row from the bottom-left.
  std::vector<Color> GetPixels() const { return pixels_; }
  /// A block of pixels; a block outside the texture logs an error and gives an empty list.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  /// Every pixel; a list of the wrong length logs an error and changes nothing.
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  /// Hands the pixels to the (absent) GPU; counted for tests and tools.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  int ApplyCount() const { return applyCount_; }
  /// New size and format; the pixels are cleared. False (logged) for a bad size.
  bool Reinitialize(int width, int height, TextureFormat format);
  bool Reinitialize(int width, int height) { return Reinitialize(width, height, format_); }

  /// A readable copy of the pixels in the format (ARGB32 for painted textures), without mipmaps.
  std::unique_ptr<Texture2D> CopyReadable(TextureFormat format = TextureFormat::ARGB32) const;
  /// Keeps the pixels in their lossless PNG form (the pixels stay readable and unchanged);
  /// highQuality packs harder. The bytes are packed when first asked for, so a texture that is
  /// baked and only shown never pays for it. A texture changed afterwards is no longer compressed.
  void Compress(bool highQuality);
  bool IsCompressed() const { return compressPending_ || !compressed_.empty(); }
  /// The PNG bytes of the compressed pixels; empty when not compressed.
  const std::vector<std::uint8_t>& CompressedBytes() const;
  /// PNG bytes of the pixels as they are now.
  std::vector<std::uint8_t> EncodeToPNG() const;
  /// Takes size and pixels from image bytes (format RGBA32); false, changing nothing, for bytes
  /// that are not an image.
  [[nodiscard]] bool LoadImage(const std::vector<std::uint8_t>& bytes);
  /// Writes the pixels as a PNG file (test dumps, tools); false when it cannot be written.
  bool WritePNG(const std::string& path) const;

  const std::vector<Color>* ReadablePixels() const override { return &pixels_; }
  /// The pixels for writing in place (painting); the caller keeps to the format's values.
  std::vector<Color>& EditPixels() {
    Uncompress();
    return pixels_;
  }

  void Describe(Fields& f) override;

 private:
  int Index(int x, int y) const;
  Color Stored(const Color& c) const;

  int width_ = 1;
  int height_ = 1;
  TextureFormat format_ = TextureFormat::RGBA32;
  std::vector<Color> pixels_;
  void Uncompress() {
    compressPending_ = false;
    compressed_.clear();
  }

  mutable std::vector<std::uint8_t> compressed_;
  mutable bool compressPending_ = false;
  int compressLevel_ = 1;
  int applyCount_ = 0;
};

}  // namespace engine
