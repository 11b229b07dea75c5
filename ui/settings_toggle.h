#pragma once
// A stored on/off setting: an integer under prefsTag in the key-value store (on when it is 1,
// enabledByDefault while missing), shown by the toggle on the same object. Subclasses apply it.
#include <string>

#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "ui/settings_behaviour.h"

namespace engine {
class Toggle;
}  // namespace engine

class SettingsToggle : public SettingsBehaviour {
 public:
  std::string prefsTag = "toggle";
  bool enabledByDefault = false;
  engine::Ref<engine::Toggle> toggle;

  void Describe(engine::Fields& f) override;

  /// The stored state, read from the store on every call.
  bool Enabled() const;
  /// Stores the state at once.
  void SetEnabled(bool enabled);

  /// A plain stored toggle acts only through what the scene wires to its toggle.
  void ApplySettings() override {}
  /// Takes the toggle on the same object and listens to it.
  void AwakeInitialize() override;
  /// Shows the stored state and replays the toggle's change with it.
  void OnEnableInitialize() override;
  /// The toggle changed: stores the new state.
  virtual void OnValueChanged(bool enabled);

  void Start() override;
  void OnDisable() override;

 private:
  /// Raises the toggle's change event with its current state.
  void Replay();
  bool listening_ = false;
};
