#pragma once
// The stored volume of sounds (0 to 1), read by every sound player and written by its slider in
// the settings window, which also sets the mixer's "sounds_volume" level.
#include "engine/object/ref.h"
#include "ui/settings_behaviour.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

class SoundsVolumeSettings : public SettingsBehaviour {
 public:
  static constexpr const char* KEY = "sounds_volume";
  static constexpr const char* MIXER_PARAMETER = "sounds_volume";
  static constexpr float DEFAULT_VOLUME = 1.0f;

  engine::Ref<engine::Slider> slider;
  engine::AudioMixer* audioMixer = nullptr;

  /// The stored value, or 1 on a new installation.
  static float Volume();
  /// Stores the value at once.
  static void SetVolume(float value);

  void Describe(engine::Fields& f) override;
  /// Sets the mixer level from the stored volume.
  void ApplySettings() override;
  /// Shows the stored volume on the slider (1..100), then listens to it.
  void AwakeInitialize() override;
  void OnEnableInitialize() override;
};
