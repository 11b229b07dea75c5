#pragma once
// The stored sensitivity slider of the settings screen (0 to 1) and what it scales: the car
// camera's first-person drag and the driving kit's tilt and button steering. The driving kit
// lives above this folder, so it installs how its sensitivities are set at registration.
#include <functional>

#include "engine/object/ref.h"
#include "ui/settings_behaviour.h"

namespace engine {
class Slider;
}

class SentsivitySettings : public SettingsBehaviour {
 public:
  static constexpr float FPS_SENS_MIN = 0.3f;
  static constexpr float FPS_SENS_MAX = 1.3f;
  static constexpr float CAR_SENS_MIN = 0.4f;
  static constexpr float CAR_SENS_MAX = 1.6f;
  static constexpr float SENS_DEF = 0.5f;

  engine::Ref<engine::Slider> slider;
  static constexpr const char* KEY = "global_sensivity";
  static constexpr float DEFAULT_VALUE = SENS_DEF;

  /// The stored slider value s, 0.5 on a new installation.
  static float Value();
  /// The same stored value under its other name.
  static float Sensivity() { return Value(); }
  /// Stores s at once and applies it (the slider moved).
  static void SetValue(float value);
  /// The car camera's first-person drag sensitivity: Lerp(0.3, 1.3, s).
  static float FPSSensivity();
  /// The driving kit's tilt and button steering sensitivity: Lerp(0.4, 1.6, s).
  static float ControlsSensivity();
  /// Hands the stored value to the installed receivers; the settings screen calls it when applied.
  static void Apply();

  /// Receives ControlsSensivity() on every apply; the driving kit installs it at registration.
  using ControlsSensitivityReceiver = std::function<void(float)>;
  static void SetControlsSensitivityReceiver(ControlsSensitivityReceiver receiver);
  /// Receives the on-foot aim sensitivity, Lerp(0.3, 1.3, s), on every apply; installed by the
  /// player on foot once it exists.
  using AimSensitivityReceiver = std::function<void(float)>;
  static void SetAimSensitivityReceiver(AimSensitivityReceiver receiver);

  void Describe(engine::Fields& f) override;
  void ApplySettings() override { Apply(); }
  /// Shows the stored value on the slider (1..100), then listens to it.
  void AwakeInitialize() override;
  void OnEnableInitialize() override;
};
