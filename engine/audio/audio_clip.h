#pragma once
// A sound clip as the game sees it: its name, length, sample rate and channels. Headless runs
// never decode audio; a clip is its metadata, read from a small JSON file:
//   data/Resources/<name>.json or data/audio/<name>.json   {"length": 1.5, "frequency": 44100, "channels": 2}
#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  /// Length in seconds.
  float length = 0;
  /// Samples per second.
  int frequency = 44100;
  int channels = 2;

  /// Samples per channel.
  int samples() const { return static_cast<int>(length * static_cast<float>(frequency)); }

  /// A clip made in code (streamed or generated sound), `lengthSamples` per channel.
  static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

  void Describe(Fields& f) override;
};

}  // namespace engine
