/*
 * Ties a toggle to an integer in the key-value store. Changes travel through the toggle's own
 * event, so storing the state and whatever else listens to the toggle run from the same call.
 */
#include "ui/settings_toggle.h"

#include "engine/store/key_value_store.h"
#include "engine/widgets/toggle.h"

void SettingsToggle::Describe(engine::Fields& f) {
  f("prefsTag", prefsTag);
  f("enabledByDefault", enabledByDefault);
  f("toggle", toggle);
}

bool SettingsToggle::Enabled() const {
  // Any stored integer other than 1 reads as off, even 2.
  return engine::KeyValueStore::Instance().GetInt(prefsTag, enabledByDefault ? 1 : 0) == 1;
}

void SettingsToggle::SetEnabled(bool enabled) { engine::KeyValueStore::Instance().SetInt(prefsTag, enabled ? 1 : 0); }

void SettingsToggle::AwakeInitialize() {
  if (auto* own = GetComponent<engine::Toggle>()) toggle.Reset(own);
  // The flag keeps a repeated call from adding a second listener.
  if (toggle && !listening_) {
    toggle->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); });
    listening_ = true;
  }
}

void SettingsToggle::OnEnableInitialize() {
  if (!toggle) return;
  // Set silently first, so the replay raises the event once whether or not the state differed.
  toggle->SetIsOnWithoutNotify(Enabled());
  Replay();
}

void SettingsToggle::OnValueChanged(bool enabled) { SetEnabled(enabled); }

void SettingsToggle::Start() { Replay(); }

void SettingsToggle::OnDisable() {
  if (toggle) SetEnabled(toggle->IsOn());
}

void SettingsToggle::Replay() {
  if (toggle) toggle->onValueChanged.Invoke(toggle->IsOn());
}
