#pragma once
// The stored volume of game sounds (0 to 1), read by interface and scene sounds and written by
// the settings window. Never cached: a reader always sees the last written value.
class SoundsVolumeSettings {
 public:
  static constexpr const char* KEY = "sounds_volume";
  static constexpr float DEFAULT_VOLUME = 1.0f;

  /// The stored value, or 1 on a new installation.
  static float Volume();
  /// Stores the value at once (no clamping, nobody is told).
  static void SetVolume(float value);
};
