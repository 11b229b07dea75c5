/*
 * Asks the followed object to attach the thumb on waking and to detach it on destruction; an empty
 * dependedObject skips both.
 */
#include "driving/depended_interactive_thumb.h"

void DependedInteractiveThumb::Awake() {
  InteractiveThumb::Awake();
  if (dependedObject) dependedObject->AttachDependedThumb(this);
}

void DependedInteractiveThumb::OnDestroy() {
  if (dependedObject) dependedObject->DetachDependedThumb(this);
  InteractiveThumb::OnDestroy();
}

void DependedInteractiveThumb::Describe(engine::Fields& f) {
  InteractiveThumb::Describe(f);
  f("dependedObject", dependedObject);
}
