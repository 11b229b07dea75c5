/*
 * Routes clicks with button 0 through the same interactability check that guards clicks made from
 * code.
 */
#include "engine/widgets/button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != 0) return;
  Click();
}

}  // namespace engine
