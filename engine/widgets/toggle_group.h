#pragma once
// Makes its toggles exclusive: turning one on turns the others off.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Behaviour {
 public:
  /// Whether the toggle that is on may be turned off, leaving none on.
  bool allowSwitchOff = false;

  void Describe(Fields& f) override { f("allowSwitchOff", allowSwitchOff); }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

  // Kept by the toggles themselves.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  /// Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  /// A toggle of the group other than this one that is on.
  bool OtherToggleOn(const Toggle& toggle) const;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
