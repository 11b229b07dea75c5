/*
 * Lets the base button make its own transition, then fades the image found in Awake to the
 * matching colour, at once when the change is instant.
 */
#include "ui/multi_image_button.h"

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
  engine::Button::DoStateTransition(state, instant);
  if (!myImage) return;
  // States without a case below fade to white.
  engine::Color c = engine::Color::white;
  switch (state) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    default: break;
  }
  myImage->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true, true);
}
