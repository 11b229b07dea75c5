/*
 * Turns trigger enter and exit events into open and close requests for a list of transforms,
 * acting only on colliders whose layer is in the mask.
 */
#include "driving/interactive_transform_opener.h"

#include "core/utilities.h"
#include "driving/interactive_transform.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

void InteractiveTransformOpener::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) Move(true);
}

void InteractiveTransformOpener::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) Move(false);
}

// Interact() toggles, so the state test is what gives it a direction: when a second visitor
// enters, the gates are already open and are left alone instead of being closed.
void InteractiveTransformOpener::Move(bool opened) {
  for (const auto& t : transforms)
    if (t && t->IsOpened() != opened) t->Interact();
}

void InteractiveTransformOpener::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("transforms", transforms);
  f("mask", mask);
}
