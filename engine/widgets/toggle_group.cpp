/*
 * Holds pointers to the registered toggles, without owning them, and turns the others off when one
 * goes on. Loops that may run listeners walk a copy of toggles_, because a listener can enable or
 * disable toggles and so change the list.
 */
#include "engine/widgets/toggle_group.h"

#include <algorithm>

#include "engine/widgets/toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Lifts the rule by which Toggle::Set would refuse to switch off the last toggle on.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (Toggle* t : copy) t->Set(false, sendCallback);
  allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // Registering twice has no effect, so SetGroup and OnEnable may both add the same toggle.
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  auto copy = toggles_;
  for (Toggle* t : copy)
    if (t != &toggle && t->IsOn()) {
      // The group's own switch-off: bypass the last-one-on rule.
      t->isOn_ = false;
      t->ShowGraphic(!t->IsActiveAndEnabled());
      if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::OtherToggleOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(), [&](Toggle* t) { return t != &toggle && t->IsOn(); });
}

}  // namespace engine
