/*
 * Enabling reads the stored index and sets that toggle on and the others off; disabling stores the
 * index of the first one that is on. Awake has to fill toggles before either, since both walk that
 * list.
 */
#include "ui/toggle_group_selection.h"

#include <algorithm>

#include "core/game_data.h"

int ToggleGroupSelection::Clamp(int index) const {
  int last = static_cast<int>(toggles.size()) - 1;
  // No toggles gives 0, as std::clamp needs a high bound not below the low one; with three toggles
  // a stored 7 becomes 2.
  return last < 0 ? 0 : std::clamp(index, 0, last);
}

int ToggleGroupSelection::SelectedToggle() const { return Clamp(GameData::GetInt(prefsTag, 0)); }

void ToggleGroupSelection::SetSelectedToggle(int index) { GameData::SetInt(prefsTag, Clamp(index)); }

void ToggleGroupSelection::Awake() {
  const std::vector<engine::Toggle*> found = GetComponentsInChildren<engine::Toggle>();
  toggles.assign(found.begin(), found.end());
  // Listeners start from "off" without the toggles changing.
  for (engine::Toggle* t : toggles) t->onValueChanged.Invoke(false);
}

void ToggleGroupSelection::OnEnable() {
  int selected = SelectedToggle();
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i) toggles[i]->SetIsOn(i == selected);
}

void ToggleGroupSelection::OnDisable() {
  // With none on, the stored index stays as it was.
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
    if (toggles[i]->IsOn()) {
      SetSelectedToggle(i);
      return;
    }
}
