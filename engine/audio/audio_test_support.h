#pragma once
// Test helper: writes a plain 16-bit PCM WAV file byte by byte, so tests above the engine's
// audio module can make real audio files without the decoder library.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace engine::testing {

/// A tone of `frames` frames per channel at `rate` (0 frames: a valid file of no length).
inline void WriteToneWav(const std::filesystem::path& path, int frames, int rate = 8000, int channels = 1) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
  const auto bytes = static_cast<std::uint32_t>(frames * channels * 2);
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  out << "data";
  u32(bytes);
  for (int i = 0; i < frames * channels; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * (i / channels) / rate))));
}

}  // namespace engine::testing
