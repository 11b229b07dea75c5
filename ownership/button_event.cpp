/*
 * Drops its earlier subscription before adding a new one, so enabling the object repeatedly still
 * relays each click once.
 */
#include "ownership/button_event.h"

#include "engine/object/game_object.h"
#include "engine/widgets/button.h"

void ButtonEvent::OnEnable() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  if (token_) button->onClick.RemoveListener(token_);
  token_ = button->onClick.AddListener([this] { OnClick(); });
}
