/*
 * Lists the two parent choices after the fields of Behaviour.
 */
#include "driving/dynamic_part.h"

#include "engine/reflect/fields.h"

void DynamicPart::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("separateParent", separateParent);
  f("combinedParent", combinedParent);
}
