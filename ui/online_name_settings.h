#pragma once
// The player's online name in the settings window: edits the nickname of the stored connection
// settings and writes the record back on every keystroke; the online mode validates it.
#include "core/drivo_connection_config.h"
#include "engine/object/ref.h"
#include "ui/settings_behaviour.h"

namespace engine {
class InputField;
}

class OnlineNameSettings : public SettingsBehaviour {
 public:
  engine::Ref<engine::InputField> field;
  /// The record being edited, read from the saved game at set-up.
  DrivoConnectionConfig connectionConfig;

  void Describe(engine::Fields& f) override;
  /// Stores connectionConfig as the connection settings.
  void ApplySettings() override;
  /// Reads the stored record and listens to the field.
  void AwakeInitialize() override;
  /// Shows the stored nickname.
  void OnEnableInitialize() override;
};
