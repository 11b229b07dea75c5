#pragma once
// The player's dirt-speed setting: a whole step 0..3 in the key-value store that picks how fast
// cars get dirty. Applying it writes the factor every car reads (kept per world).
#include <string>

#include "engine/object/ref.h"
#include "ui/settings_behaviour.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class DirtVolumeSettings : public SettingsBehaviour {
 public:
  engine::Ref<engine::Slider> slider;
  /// Shows the factor of the slider's step ("x5").
  engine::Ref<engine::Text> currentValue;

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
  /// The dirt speed factor of each stored step.
  static constexpr float xSpeed[] = {0, 1, 5, 10};

  /// The factor the cars read now (1 until something applies the setting).
  static float AppliedDirtSpeed();
  static void SetAppliedDirtSpeed(float value);

  void Describe(engine::Fields& f) override;
  void ApplySettings() override { Apply(); }
  /// Shows the stored step on the slider (0..3) and its factor, then listens to it.
  void AwakeInitialize() override;
  void OnEnableInitialize() override;

 private:
  void ShowStored();
};
