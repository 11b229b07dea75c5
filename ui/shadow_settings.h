#pragma once
// The stored shadows toggle: off means no shadows; on means hard and soft shadows at the highest
// quality level and hard ones only below it, re-applied whenever the quality level changes
// while the window is open.
#include "ui/settings_toggle.h"

class ShadowSettings final : public SettingsToggle {
 public:
  /// Sets the engine's shadows from the stored state and the current quality level.
  void ApplySettings() override;
  /// Shows the stored state and follows quality level changes until disabled.
  void OnEnableInitialize() override;
  /// Stores and applies.
  void OnValueChanged(bool enabled) override;
  /// Stores the toggle's state and stops following the quality level.
  void OnDisable() override;

 private:
  int qualityToken_ = -1;
};
