#pragma once
// The player's dirt-speed setting: a whole step 0..3 in the key-value store that picks how fast
// cars get dirty. Applying it writes the factor every car reads (kept per world).
#include <string>

class DirtVolumeSettings {
 public:
  static constexpr const char* KEY = "dirt_speed_volume";
  static constexpr int MIN_SPEED = 0;
  static constexpr int MAX_SPEED = 3;
  static constexpr int DEFAULT_VOLUME = 1;

  /// The stored step, 1 when unset; a stored value outside 0..3 reads as the nearest step.
  static int Volume();
  /// Stores the step (clamped to 0..3) and applies it.
  static void SetVolume(int value);
  /// The factor of the stored step: 0, 1, 5 or 10.
  static float DirtSpeed();
  /// The factor as the slider shows it ("x5").
  static std::string DirtSpeedText();
  /// Writes the stored step's factor to the factor the cars read.
  static void Apply();

  /// The factor the cars read now (1 until something applies the setting).
  static float AppliedDirtSpeed();
  static void SetAppliedDirtSpeed(float value);
};
