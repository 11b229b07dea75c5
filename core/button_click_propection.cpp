/*
 * Ties the base's lock to the Button's click: Attach adds the listener and returns the control,
 * Detach removes the listener.
 */
#include "core/button_click_propection.h"

engine::Selectable* ButtonClickPropection::Attach() {
  button.Reset(GetComponent<engine::Button>());
  if (button) button->onClick.AddListener(this, &ButtonClickPropection::OnClick);
  return button.Get();
}

void ButtonClickPropection::Detach() {
  if (button) button->onClick.RemoveListener(this, &ButtonClickPropection::OnClick);
}
