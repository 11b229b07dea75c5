#pragma once
// The stored sensitivity slider of the settings screen (0 to 1) and what it scales: the car
// camera's first-person drag and the driving kit's tilt and button steering. The driving kit
// lives above this folder, so it installs how its sensitivities are set at registration.
#include <functional>

class SentsivitySettings {
 public:
  static constexpr const char* KEY = "global_sensivity";
  static constexpr float DEFAULT_VALUE = 0.5f;

  /// The stored slider value s, 0.5 on a new installation.
  static float Value();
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
};
