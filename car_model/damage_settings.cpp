/*
 * Changes are stored by the base class before ApplySettings reads them back through Enabled.
 */
#include "car_model/damage_settings.h"

#include "car_model/car_damage.h"
#include "core/global_events.h"

void DamageSettings::ApplySettings() {
  const bool enabled = Enabled();
  // Set before the event, so a listener that reads the switch sees the new state.
  CarDamage::DamageEnable = enabled;
  GlobalEvents::OnCarDamageChange(enabled);
}

void DamageSettings::OnValueChanged(bool enabled) {
  SettingsToggle::OnValueChanged(enabled);
  ApplySettings();
}
