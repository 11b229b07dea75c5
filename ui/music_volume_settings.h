#pragma once
// The stored music volume (0 to 1), read wherever music plays and written by the settings
// window. Never cached: a reader always sees the last written value.
class MusicVolumeSettings {
 public:
  static constexpr const char* KEY = "music_volume";
  static constexpr float DEFAULT_VOLUME = 0.5f;

  /// The stored value, or 0.5 on a new installation.
  static float Volume();
  /// Stores the value at once (no clamping, nobody is told).
  static void SetVolume(float value);
};
