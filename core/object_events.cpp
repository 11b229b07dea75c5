/*
 * Lists both events as named fields, alike for reading and writing.
 */
#include "core/object_events.h"

#include "engine/reflect/fields.h"

void ObjectEvents::Describe(engine::Fields& f) {
  f("onEnabled", onEnabled);
  f("onDisabled", onDisabled);
}
