/*
 * Keeps the chosen control type in the key-value store and passes it on to one installed receiver.
 * A toggle turned on by the user goes through its listener to the store first and then to the
 * receiver. Enabling the page runs the other way, from the stored value to the matching toggle.
 */
#include "ui/controls_type_settings.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/toggle.h"

namespace {
// Installed once at registration, like the type names; the settings themselves live in the store.
ControlsTypeSettings::ControlTypeReceiver& Receiver() {
  static ControlsTypeSettings::ControlTypeReceiver receiver;
  return receiver;
}

void HandOver(int type) {
  if (type < ControlsTypeSettings::ACCELEROMETER || type > ControlsTypeSettings::STEERING_WHEEL) return;
  // An empty std::function tests false; calling it would throw std::bad_function_call.
  if (auto& receiver = Receiver()) receiver(type);
}
}  // namespace

int ControlsTypeSettings::CurrentControlType() {
  return engine::KeyValueStore::Instance().GetInt(KEY, DEFAULT_TYPE);
}

void ControlsTypeSettings::SetCurrentControlType(int type) {
  engine::KeyValueStore::Instance().SetInt(KEY, type);
  HandOver(type);
}

void ControlsTypeSettings::Apply() { HandOver(CurrentControlType()); }

void ControlsTypeSettings::SetControlTypeReceiver(ControlTypeReceiver receiver) { Receiver() = std::move(receiver); }

void ControlsTypeSettings::Describe(engine::Fields& f) { f("toggles", toggles); }

void ControlsTypeSettings::AwakeInitialize() {
  toggles.clear();
  for (engine::Toggle* toggle : GetComponentsInChildren<engine::Toggle>(true)) toggles.emplace_back(toggle);
}

void ControlsTypeSettings::OnEnableInitialize() {
  if (!toggles.empty()) {
    const int last = static_cast<int>(toggles.size()) - 1;
    // With three toggles a stored 5 selects index 2 and a stored -1 index 0. The check for an
    // empty list keeps the upper bound from being -1, below the lower one.
    if (auto& toggle = toggles[static_cast<std::size_t>(std::clamp(CurrentControlType(), 0, last))]) toggle->SetIsOn(true);
  }
  Apply();
  // Listening starts after the toggle was set above, so these listeners don't write the clamped
  // index back to the store.
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]) continue;
    const int type = static_cast<int>(i);
    toggles[i]->onValueChanged.AddListener([type](bool on) {
      if (on) SetControlType(type);
    });
  }
}

void ControlsTypeSettings::OnDisable() {
  // Without this, each further enabling would add a second set of listeners.
  for (auto& toggle : toggles)
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
}
