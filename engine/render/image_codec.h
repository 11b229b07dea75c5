#pragma once
// PNG in and out for CPU textures: brush images read from data files, the lossless form of a
// baked texture, and picture dumps of tests and tools. Rows are bottom-up, as Texture2D keeps them.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct DecodedImage {
  int width = 0;
  int height = 0;
  /// Row by row from the bottom-left.
  std::vector<Color> pixels;
};

class ImageCodec {
 public:
  /// Decodes PNG (or any format the decoder knows) bytes; false for bytes that are not an image.
  [[nodiscard]] static bool Decode(const std::vector<std::uint8_t>& bytes, DecodedImage& out);
  /// Reads and decodes a file; false (no log) when it is missing or not an image.
  [[nodiscard]] static bool DecodeFile(const std::filesystem::path& path, DecodedImage& out);
  /// Lossless PNG bytes of 8-bit RGBA pixels; empty for a bad size.
  static std::vector<std::uint8_t> EncodePNG(int width, int height, const std::vector<Color>& pixels,
                                             int compressionLevel = 1);
  /// Writes a PNG file; false when it cannot be written.
  static bool WritePNG(const std::filesystem::path& path, int width, int height, const std::vector<Color>& pixels);
};

}  // namespace engine
