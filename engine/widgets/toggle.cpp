/*
 * Keeps an on/off state and fades the check graphic to match. Clicks and setters go through Set,
 * which asks an active group whether switching off is allowed and tells it of switching on.
 * OnEnable registers with the group, OnDisable leaves it, and SetGroup moves an active toggle
 * between groups.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/toggle_group.h"

namespace engine {

void Toggle::Describe(Fields& f) {
  Selectable::Describe(f);
  f("isOn", isOn_);
  f("graphic", graphic);
  f("group", group_);
  f("onValueChanged", onValueChanged);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (group_ && IsActiveAndEnabled()) group_->UnregisterToggle(*this);
  group_.Reset(group);
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (value == isOn_) return;
  ToggleGroup* g = group_.Get();
  bool inGroup = g && g->IsActiveAndEnabled() && IsActiveAndEnabled();
  // The last toggle on refuses to go off; a group that is not active and enabled imposes nothing.
  if (inGroup && !value && !g->allowSwitchOff && !g->OtherToggleOn(*this)) return;
  isOn_ = value;
  // Runs after isOn_ is set, so listeners of the toggles it turns off already see this one on.
  if (inGroup && value) g->NotifyToggleOn(*this, notify);
  ShowGraphic(!IsActiveAndEnabled());
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
  if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
    if (isOn_ && g->IsActiveAndEnabled()) g->NotifyToggleOn(*this);
  }
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

}  // namespace engine
