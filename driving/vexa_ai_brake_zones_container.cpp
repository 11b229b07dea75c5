/*
 * Registers the list of brake zones beside the base component's fields.
 */
#include "driving/vexa_ai_brake_zones_container.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void Vexa_AIBrakeZonesContainer::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("brakeZones", brakeZones);
}
