/*
 * Builds clips from given numbers or from an audio file's header, and decodes samples on request.
 * FromFile keeps the path and frame count and lets the decoder close again; GetData reopens the
 * file on each call, so no read position carries over and the file must stay in place. A clip from
 * Create has no path, which is why GetData refuses it.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <vector>

#include "engine/reflect/fields.h"

namespace engine {
namespace {

// Closes the decoder however GetData leaves.
struct SoundFile {
  SNDFILE* file = nullptr;
  SF_INFO info{};
  explicit SoundFile(const std::filesystem::path& path) { file = sf_open(path.c_str(), SFM_READ, &info); }
  ~SoundFile() {
    if (file) sf_close(file);
  }
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
};

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(std::move(name));
  clip->frequency = std::max(1, frequency);
  clip->channels = std::max(1, channels);
  // Divides by the clamped rate, so a frequency of 0 counts as 1 instead of dividing by zero.
  // 22050 samples at 44100 give 0.5 s.
  clip->length = static_cast<float>(std::max(0, lengthSamples)) / static_cast<float>(clip->frequency);
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path, std::string name, std::string* error) {
  SoundFile sound(path);
  if (!sound.file) {
    // There is no handle to ask after a failed open; a null argument gets libsndfile's message for
    // that failure.
    if (error) *error = sf_strerror(nullptr);
    return nullptr;
  }
  if (sound.info.samplerate <= 0 || sound.info.channels <= 0) {
    if (error) *error = "no sample rate or channels in the file's header";
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(std::move(name));
  clip->file_ = path;
  clip->frequency = sound.info.samplerate;
  clip->channels = sound.info.channels;
  // A header that cannot tell its frame count (a damaged stream) gives a clip of no length.
  clip->frames_ = sound.info.frames > 0 && sound.info.frames < (1LL << 40) ? sound.info.frames : 0;
  clip->length = static_cast<float>(static_cast<double>(clip->frames_) / sound.info.samplerate);
  return clip;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  if (file_.empty() || offsetSamples < 0) return false;
  SoundFile sound(file_);
  // The buffer below is sized from the public channels field, while the decoder writes its own
  // channel count per frame, so the two must agree.
  if (!sound.file || sound.info.channels != channels) return false;
  // Silence goes in first, so a start past the end, a failed seek or a short read all leave zeros
  // behind whatever was decoded.
  std::fill(data.begin(), data.end(), 0.0f);
  if (offsetSamples >= frames_) return true;
  if (offsetSamples > 0 && sf_seek(sound.file, offsetSamples, SEEK_SET) < 0) return true;
  // Whole frames through a buffer, so a span that ends mid-frame is still filled to its end.
  const std::size_t frameWidth = static_cast<std::size_t>(channels);
  std::vector<float> buffer(frameWidth * 4096);
  std::size_t written = 0;
  while (written < data.size()) {
    // Rounds up to whole frames: 5 floats of stereo ask for (5 + 1) / 2 = 3 frames, and the copy
    // below takes 5 of the 6 decoded values.
    const sf_count_t want = static_cast<sf_count_t>(
        std::min<std::size_t>(4096, (data.size() - written + frameWidth - 1) / frameWidth));
    const sf_count_t got = sf_readf_float(sound.file, buffer.data(), want);
    if (got <= 0) break;
    const std::size_t n = std::min(static_cast<std::size_t>(got) * frameWidth, data.size() - written);
    std::copy_n(buffer.begin(), n, data.begin() + static_cast<std::ptrdiff_t>(written));
    written += n;
  }
  return true;
}

void AudioClip::Describe(Fields& f) {
  f("length", length);
  f("frequency", frequency);
  f("channels", channels);
}

}  // namespace engine
