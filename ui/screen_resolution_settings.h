#pragma once
// The stored screen mode: an index into the modes the device reports, kept in the key-value
// store under PREFS_TAG (the last mode when unset). A stored index beyond the list reads as the
// nearest mode; the dropdown shows the stored choice and applying it sets the screen to it.
#include "engine/object/ref.h"
#include "engine/render/screen.h"
#include "ui/settings_behaviour.h"

namespace engine {
class Dropdown;
}

class ScreenResolutionSettings : public SettingsBehaviour {
 public:
  static constexpr const char* PREFS_TAG = "screen_resolution";

  engine::Ref<engine::Dropdown> dropdown;

  /// The stored index clamped into the device's modes; the last one when unset.
  static int Index();
  /// Stores the index at once.
  static void SetIndex(int index);
  /// The stored mode (the current one when the device reports none).
  static engine::Resolution Resolution();

  void Describe(engine::Fields& f) override;
  /// Sets the screen to the stored mode.
  void ApplySettings() override;
  /// Fills the dropdown with one "{0} x {1} @{2}Hz" option per mode and listens to it.
  void AwakeInitialize() override;
  /// Shows the stored choice.
  void OnEnableInitialize() override;
};
