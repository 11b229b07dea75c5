/*
 * Adds the jewel group to the fields the base glass describes.
 */
#include "crime_missions/brokable_glass_group.h"

#include "engine/reflect/fields.h"

void BrokableGlassGroup::Describe(engine::Fields& f) {
  Brokable::Describe(f);
  f("group", group);
}
