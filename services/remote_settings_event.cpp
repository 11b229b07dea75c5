/*
 * Listens for remote setting updates between OnEnable and OnDisable; Raise reads the value afresh
 * each time and keeps no copy.
 */
#include "services/remote_settings_event.h"

#include "engine/platform/analytics.h"
#include "engine/reflect/fields.h"

void RemoteSettingsEvent::Describe(engine::Fields& f) {
  f("key", key);
  f("onSettingsActive", onSettingsActive);
}

void RemoteSettingsEvent::OnEnable() {
  engine::Analytics::onRemoteSettingsUpdated.Subscribe(this, &RemoteSettingsEvent::Raise);
  // Gives the scene the present value without waiting for an update.
  Raise();
}

void RemoteSettingsEvent::OnDisable() {
  engine::Analytics::onRemoteSettingsUpdated.Unsubscribe(this, &RemoteSettingsEvent::Raise);
}

void RemoteSettingsEvent::Raise() { onSettingsActive.Invoke(engine::Analytics::Current().RemoteBool(key, false)); }
