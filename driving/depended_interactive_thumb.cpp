#include "driving/depended_interactive_thumb.h"

void DependedInteractiveThumb::Awake() { InteractiveThumb::Awake(); }

void DependedInteractiveThumb::Describe(engine::Fields& f) {
  InteractiveThumb::Describe(f);
  f("dependedObject", dependedObject);
}
