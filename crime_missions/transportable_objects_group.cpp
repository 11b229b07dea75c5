/*
 * Exposes the group's object list to reflection, after the base fields.
 */
#include "crime_missions/transportable_objects_group.h"

#include "engine/reflect/fields.h"

void TransportableObjectsGroup::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("objects", objects);
}
