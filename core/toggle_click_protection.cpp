/*
 * Ties the lock to the toggle's value changes: Attach finds the toggle and subscribes, Detach
 * removes the same listener, and without a toggle neither touches a listener.
 */
#include "core/toggle_click_protection.h"

engine::Selectable* ToggleClickProtection::Attach() {
  toggle.Reset(GetComponent<engine::Toggle>());
  if (toggle) toggle->onValueChanged.AddListener(this, &ToggleClickProtection::OnValueChanged);
  return toggle.Get();
}

void ToggleClickProtection::Detach() {
  if (toggle) toggle->onValueChanged.RemoveListener(this, &ToggleClickProtection::OnValueChanged);
}
