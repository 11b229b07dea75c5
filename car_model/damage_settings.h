#pragma once
// The damage on/off toggle of the settings screen: applying it sets the global damage switch and
// tells the game that damage changed.
#include "ui/settings_toggle.h"

class DamageSettings final : public SettingsToggle {
 public:
  /// CarDamage::DamageEnable = the stored state, then the damage-change event with it.
  void ApplySettings() override;
  /// Stores the new state and applies it.
  void OnValueChanged(bool enabled) override;
};
