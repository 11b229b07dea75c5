/*
 * Folds the interactable flag, the canvas groups above and a held button 0 into one visual state
 * that tints the target graphic. Setters and pointer handlers store their flag and then call
 * EvaluateAndTransition, which picks the state and has DoStateTransition show it. groupsAllowed_
 * caches the groups' last answer, refreshed on enabling and in Update.
 */
#include "engine/widgets/selectable.h"

#include "engine/widgets/canvas_group.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A press under way is dropped, so turning the flag back on before the pointer lifts does not
  // show Pressed again.
  if (!value) pressed_ = false;
  EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  pressed_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  // Unlike the press, the release is taken even when the control is no longer interactable;
  // otherwise pressed_ would stay set.
  if (data.button != 0) return;
  pressed_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnEnable() {
  groupsAllowed_ = CanvasGroup::GroupsAllowInteraction(gameObject());
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  pressed_ = false;
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  bool allowed = CanvasGroup::GroupsAllowInteraction(gameObject());
  if (allowed != groupsAllowed_) {
    groupsAllowed_ = allowed;
    EvaluateAndTransition(false);
  }
}

void Selectable::EvaluateAndTransition(bool instant) {
  // Disabled wins over Pressed: a control held down while a group above blocks it shows
  // disabledColor.
  SelectionState s = !interactable_ || !groupsAllowed_ ? SelectionState::Disabled
                     : pressed_                         ? SelectionState::Pressed
                                                        : SelectionState::Normal;
  state_ = s;
  if (IsActiveAndEnabled()) DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition != Transition::ColorTint || !targetGraphic) return;
  Color c = colors.normalColor;
  switch (state) {
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    default: break;
  }
  targetGraphic->CrossFadeColor(c * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
}

}  // namespace engine
