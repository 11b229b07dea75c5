#include "ui/controls_type_settings.h"

#include <utility>

#include "engine/store/key_value_store.h"

namespace {
// Installed once at registration, like the type names; the settings themselves live in the store.
ControlsTypeSettings::ControlTypeReceiver& Receiver() {
  static ControlsTypeSettings::ControlTypeReceiver receiver;
  return receiver;
}

void HandOver(int type) {
  if (type < ControlsTypeSettings::ACCELEROMETER || type > ControlsTypeSettings::STEERING_WHEEL) return;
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
