/*
 * Passes each tap on to the mission through a callback, once the base interaction has run.
 */
#include "crime_missions/transportable_object.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void TransportableObject::Describe(engine::Fields& f) {
  InteractiveObject::Describe(f);
  f("model", model);
}

void TransportableObject::Awake() {
  InteractiveObject::Awake();
  // A model set in the scene wins; without children it stays null.
  if (!model && transform().ChildCount() > 0) model = transform().GetChild(0);
}

void TransportableObject::Interact() {
  InteractiveObject::Interact();
  if (onObjectCaptured) onObjectCaptured(this);
}
