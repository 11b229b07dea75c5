/*
 * Registers the zone's target speed beside the base component's fields.
 */
#include "driving/vexa_ai_brake_zone.h"

#include "engine/reflect/fields.h"

void Vexa_AIBrakeZone::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("targetSpeed", targetSpeed);
}
