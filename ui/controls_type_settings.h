#pragma once
// The stored car control type of the settings screen: 0 tilting the phone, 1 arrow buttons, 2 the
// on-screen wheel. The driving kit that steers by it lives above this folder, so it installs at
// registration how a chosen type reaches its settings.
#include <functional>

class ControlsTypeSettings {
 public:
  static constexpr const char* KEY = "car_control_type";
  static constexpr int DEFAULT_TYPE = 1;
  static constexpr int ACCELEROMETER = 0;
  static constexpr int ARROWS = 1;
  static constexpr int STEERING_WHEEL = 2;

  /// The stored type, 1 on a new installation.
  static int CurrentControlType();
  /// Stores the type at once and hands it to the kit; a value other than 0, 1 or 2 is stored but
  /// leaves the kit's type as it was.
  static void SetCurrentControlType(int type);
  /// Hands the stored type to the kit again: when settings are applied and the controls page opens.
  static void Apply();

  /// Receives a chosen type (0, 1 or 2 only); the driving kit installs it at registration.
  using ControlTypeReceiver = std::function<void(int)>;
  static void SetControlTypeReceiver(ControlTypeReceiver receiver);
};
