#pragma once
// A background sound or music loop that lives across scene switches: one at a time, a manager in
// a newly loaded scene fades the previous one out and takes its place. It follows the player's
// music or sounds volume setting (read every second) and fades toward it.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class StaticSoundManager final : public engine::Behaviour {
 public:
  bool playOnAwake = true;
  std::vector<engine::AudioClip*> musicLoop;
  /// Follows the music volume setting, else the sounds volume setting.
  bool isMusic = true;
  /// Seconds of a full fade.
  float fadeVolumeTime = 1;

  /// The store keys and defaults of the two volume settings.
  static constexpr const char* MUSIC_VOLUME_KEY = "music_volume";
  static constexpr float MUSIC_VOLUME_DEFAULT = 0.5f;

  /// The current world's manager, or null.
  static StaticSoundManager* Instance();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) {
    h("RefreshGlobalVolume", &StaticSoundManager::RefreshGlobalVolume);
    h("PlayNext", &StaticSoundManager::PlayNext);
    h("Reset", &StaticSoundManager::Reset);
    h("Stop", &StaticSoundManager::Stop);
    h("Pause", &StaticSoundManager::Pause);
    h("Play", &StaticSoundManager::Play);
  }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Reads the volume setting it follows.
  void RefreshGlobalVolume();
  void PlayNext();
  void PlayCurrent();
  /// Back to the first clip.
  void Reset();
  /// Fades out and destroys its object after fadeVolumeTime.
  void Destroy();
  void Stop();
  void Pause();
  void Play();

  engine::AudioSource* Audio() const { return audio_.Get(); }
  int currentSoundIndex() const { return currentSoundIndex_; }
  float globalVolume() const { return globalVolume_; }
  bool isDestroying() const { return isDestroying_; }

 private:
  engine::Ref<engine::AudioSource> audio_;
  int currentSoundIndex_ = 0;
  float volume_ = 1;
  bool isDestroying_ = false;
  float globalVolume_ = 1;
};
