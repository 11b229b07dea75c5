#pragma once
// Makes the car's sound sources: each on its own child object, gathered under "All Audio Sources".
#include <string>

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class GameObject;
}  // namespace engine

class Vexa_CreateAudioSource {
 public:
  /// A source on a new object under parent's "All Audio Sources". Distances both 0 make it flat
  /// (2D), otherwise positional. With destroyAfterFinished the object goes when the clip ends
  /// (at once without a clip).
  static engine::AudioSource& NewAudioSource(engine::GameObject& parent, const std::string& name, float minDistance,
                                             float maxDistance, float volume, engine::AudioClip* clip, bool loop,
                                             bool playNow, bool destroyAfterFinished,
                                             engine::AudioMixerGroup* group = nullptr);
};
