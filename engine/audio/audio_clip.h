#pragma once
// A sound clip as the game sees it: its name, length, sample rate and channels. Headless runs
// play nothing; a clip is its metadata, read from a small JSON file:
//   data/Resources/<name>.json or data/audio/<name>.json   {"length": 1.5, "frequency": 44100, "channels": 2}
// or the header of an audio file (data/Resources/<name>.ogg, .wav, .mp3, ..., or any file by
// FromFile), whose samples are decoded only when GetData asks for them.
#include <filesystem>
#include <memory>
#include <span>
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

  /// Extensions of the audio files a clip is looked up under in data/Resources, lower case.
  static constexpr const char* FILE_EXTENSIONS[] = {".ogg", ".wav", ".wave", ".mp3", ".mp2", ".aiff"};

  /// Samples per channel.
  int samples() const { return static_cast<int>(length * static_cast<float>(frequency)); }

  /// A clip made in code (streamed or generated sound), `lengthSamples` per channel.
  static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  /// A clip over an audio file: frames, rate and channels come from its header (length = frames /
  /// rate); nothing is decoded yet. Null, with the decoder's message in `error`, when the file is
  /// missing or not audio it can read.
  static std::unique_ptr<AudioClip> FromFile(const std::filesystem::path& path, std::string name,
                                             std::string* error = nullptr);

  /// The audio file the clip decodes from; empty for metadata and generated clips.
  const std::filesystem::path& File() const { return file_; }
  /// Decodes interleaved samples (-1..1) into `data`, starting at sample `offsetSamples` of each
  /// channel; past the clip's end the rest is 0. False (data untouched) for a clip without a
  /// file, a bad offset, or a file that no longer opens.
  bool GetData(std::span<float> data, int offsetSamples) const;

  void Describe(Fields& f) override;

 private:
  std::filesystem::path file_;
  long long frames_ = 0;
};

}  // namespace engine
