/*
 * Looks up the toggle once, when created, and reads its check mark on request.
 */
#include "driving/interactive_thumb_toggle.h"

#include "engine/object/game_object.h"

void InteractiveThumbToggle::Awake() { toggle = GetComponent<engine::Toggle>(); }

engine::Image* InteractiveThumbToggle::CheckMark() const {
  // Gives none if the graphic is not an image.
  return toggle ? dynamic_cast<engine::Image*>(toggle->graphic.Get()) : nullptr;
}

void InteractiveThumbToggle::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("image", image);
}
