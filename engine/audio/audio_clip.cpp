#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/reflect/fields.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(std::move(name));
  clip->frequency = std::max(1, frequency);
  clip->channels = std::max(1, channels);
  clip->length = static_cast<float>(std::max(0, lengthSamples)) / static_cast<float>(clip->frequency);
  return clip;
}

void AudioClip::Describe(Fields& f) {
  f("length", length);
  f("frequency", frequency);
  f("channels", channels);
}

}  // namespace engine
