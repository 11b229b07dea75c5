/*
 * Copies the stored connection record, replaces its nickname as the player types and writes the
 * whole record back, so the other settings keep the values last read.
 */
#include "ui/online_name_settings.h"

#include "core/game_state.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/input_field.h"

void OnlineNameSettings::Describe(engine::Fields& f) { f("field", field); }

void OnlineNameSettings::ApplySettings() { GameState::SetConnectionConfig(connectionConfig); }

void OnlineNameSettings::AwakeInitialize() {
  connectionConfig = GameState::ConnectionConfig();
  if (!field) return;
  field->onValueChanged.AddListener([this](const std::string& text) {
    connectionConfig.nickname = text;
    ApplySettings();
  });
}

void OnlineNameSettings::OnEnableInitialize() {
  // Re-read: the record may have changed elsewhere since set-up (the online dialog).
  connectionConfig = GameState::ConnectionConfig();
  // Without the notification, showing the name does not store it again.
  if (field) field->SetTextWithoutNotify(connectionConfig.nickname);
}
