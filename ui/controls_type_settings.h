#pragma once
// The stored car control type of the settings screen: 0 tilting the phone, 1 arrow buttons, 2 the
// on-screen wheel. The driving kit that steers by it lives above this folder, so it installs at
// registration how a chosen type reaches its settings.
#include <functional>
#include <vector>

#include "engine/object/ref.h"
#include "ui/settings_behaviour.h"

namespace engine {
class Toggle;
}

class ControlsTypeSettings : public SettingsBehaviour {
 public:
  /// Toggle i stands for control type i; collected under the component at set-up.
  std::vector<engine::Ref<engine::Toggle>> toggles;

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
  /// The same as SetCurrentControlType.
  static void SetControlType(int type) { SetCurrentControlType(type); }
  /// Hands the stored type to the kit again: when settings are applied and the controls page opens.
  static void Apply();

  /// Receives a chosen type (0, 1 or 2 only); the driving kit installs it at registration.
  using ControlTypeReceiver = std::function<void(int)>;
  static void SetControlTypeReceiver(ControlTypeReceiver receiver);

  void Describe(engine::Fields& f) override;
  void ApplySettings() override { Apply(); }
  /// Collects the toggles under the component, in hierarchy order.
  void AwakeInitialize() override;
  /// Turns on the stored type's toggle (clamped to the toggles there are), applies the stored
  /// type and listens to every toggle.
  void OnEnableInitialize() override;
  /// Drops every listener added to the toggles at run time.
  void OnDisable() override;
};
