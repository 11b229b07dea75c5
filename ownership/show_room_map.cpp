/*
 * Ties the garage toggles under a map object to one group and remembers the garage of the last
 * toggle switched on. Awake makes the group, OnEnable wires the toggles to it, LateUpdate keeps
 * the apply button in step, and OnGarageSelected hands the choice on.
 */
#include "ownership/show_room_map.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"
#include "ownership/garage_map_toggle.h"

void ShowRoomMap::Awake() {
  auto* group = GetComponent<engine::ToggleGroup>();
  if (!group) group = &gameObject().AddComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;
  toggleGroup = group;
}

void ShowRoomMap::OnEnable() {
  if (!toggleGroup) return;
  for (GarageMapToggle* garageToggle : GetComponentsInChildren<GarageMapToggle>(true)) {
    auto* toggle = garageToggle->GetComponent<engine::Toggle>();
    if (!toggle) continue;
    toggle->SetGroup(toggleGroup.Get());
    // OnEnable runs again at each re-enabling; without this the listeners would pile up on the
    // toggle.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([self = engine::Ref<ShowRoomMap>(this), owner = engine::Ref<GarageMapToggle>(garageToggle)](bool on) {
      // A toggle going off leaves selectedGarage alone, so the choice survives until another
      // toggle is switched on.
      if (self && on && owner) self->selectedGarage = owner->Garage();
    });
  }
  toggleGroup->SetAllTogglesOff(true);
}

void ShowRoomMap::LateUpdate() {
  if (applyButton) applyButton->SetInteractable(toggleGroup && toggleGroup->AnyTogglesOn());
}

void ShowRoomMap::OnGarageSelected() {
  onGarageSelected.Invoke(selectedGarage.Get());
  if (toggleGroup) toggleGroup->SetAllTogglesOff(true);
}

void ShowRoomMap::Describe(engine::Fields& f) {
  f("applyButton", applyButton);
  f("onGarageSelected", onGarageSelected);
}

void ShowRoomMap::Handlers(engine::HandlerTable& h) { h("OnGarageSelected", &ShowRoomMap::OnGarageSelected); }
