#pragma once
// The stored music volume (0 to 1), read wherever music plays and written by its slider in the
// settings window, which also sets the mixer's "music_volume" level. Never cached: a reader
// always sees the last written value.
#include <functional>

#include "engine/object/ref.h"
#include "ui/settings_behaviour.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

class MusicVolumeSettings : public SettingsBehaviour {
 public:
  static constexpr const char* KEY = "music_volume";
  static constexpr const char* MIXER_PARAMETER = "music_volume";
  static constexpr float DEFAULT_VOLUME = 0.5f;

  engine::Ref<engine::Slider> slider;
  engine::AudioMixer* audioMixer = nullptr;

  /// The stored value, or 0.5 on a new installation.
  static float Volume();
  /// Stores the value at once (no clamping, nobody is told).
  static void SetVolume(float value);
  /// Hands the stored music volume to every car radio; the car radio installs it (unset: none).
  static inline std::function<void()> refreshMusicVolume;

  void Describe(engine::Fields& f) override;
  /// Sets the mixer level from the stored volume, then refreshes the radios.
  void ApplySettings() override;
  /// Shows the stored volume on the slider (1..100), then listens to it.
  void AwakeInitialize() override;
  void OnEnableInitialize() override;
};
