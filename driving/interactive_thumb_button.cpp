#include "driving/interactive_thumb_button.h"

void InteractiveThumbButton::Awake() { button = GetComponent<engine::Button>(); }

void InteractiveThumbButton::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("image", image);
}
