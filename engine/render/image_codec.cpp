/*
 * Converts between encoded image bytes and float colours, using the stb libraries. Pixels in
 * memory start at the bottom row while image files start at the top, so both directions flip the
 * rows. The file functions are thin wrappers around the in-memory ones, and failure is reported as
 * false or an empty buffer.
 */
#include "engine/render/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
// Decoded files larger than this are refused: no texture the game paints comes near it.
constexpr long long kMaxDecodedPixels = 4096LL * 4096LL;

// Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// With a height of 4, output row 0 is read from pixel row 3.
std::vector<std::uint8_t> TopDownBytes(int width, int height, const std::vector<Color>& pixels) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const Color* row = &pixels[static_cast<std::size_t>(height - 1 - y) * width];
    std::uint8_t* out = &bytes[static_cast<std::size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      out[x * 4 + 0] = ToByte(row[x].r);
      out[x * 4 + 1] = ToByte(row[x].g);
      out[x * 4 + 2] = ToByte(row[x].b);
      out[x * 4 + 3] = ToByte(row[x].a);
    }
  }
  return bytes;
}

// The encoder may hand over its output in several pieces, so each is appended.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* p = static_cast<std::uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

bool ImageCodec::Decode(const std::vector<std::uint8_t>& bytes, DecodedImage& out) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
  int w = 0, h = 0, channels = 0;
  const auto* data = bytes.data();
  const int size = static_cast<int>(bytes.size());
  // Reads the size from the header first, so an oversized image is refused before memory is spent
  // on decoding it. The product is taken in 64 bits because two large ints could overflow.
  if (!stbi_info_from_memory(data, size, &w, &h, &channels) || w < 1 || h < 1 ||
      static_cast<long long>(w) * h > kMaxDecodedPixels)
    return false;
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count and
  // must not be used as the stride.
  unsigned char* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
  if (!pixels) return false;
  // The output is first touched here, so a failed decode leaves the caller's image as it was.
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = pixels + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
      out.pixels[static_cast<std::size_t>(y) * w + x] = Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    }
  stbi_image_free(pixels);
  return true;
}

bool ImageCodec::DecodeFile(const std::filesystem::path& path, DecodedImage& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, out);
}

std::vector<std::uint8_t> ImageCodec::EncodePNG(int width, int height, const std::vector<Color>& pixels,
                                                int compressionLevel) {
  std::vector<std::uint8_t> png;
  // The row copy indexes by width and height, so the buffer must match them exactly.
  if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * height) return png;
  std::vector<std::uint8_t> bytes = TopDownBytes(width, height, pixels);
  // The encoder's level is process-wide; every caller here sets its own before encoding.
  stbi_write_png_compression_level = std::clamp(compressionLevel, 0, 9);
  // Drops partial output, so that an empty result means failure.
  if (!stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, bytes.data(), width * 4)) png.clear();
  return png;
}

bool ImageCodec::WritePNG(const std::filesystem::path& path, int width, int height, const std::vector<Color>& pixels) {
  std::vector<std::uint8_t> png = EncodePNG(width, height, pixels, 6);
  // Checked before the file is opened, since opening it would empty an existing one.
  if (png.empty()) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace engine
