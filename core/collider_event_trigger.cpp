/*
 * Exposes the three trigger events by name to the reflection fields.
 */
#include "core/collider_event_trigger.h"

#include "engine/reflect/fields.h"

void ColliderEventTrigger::Describe(engine::Fields& f) {
  f("onEnter", onEnter);
  f("onStay", onStay);
  f("onExit", onExit);
}
