/*
 * Exposes the zone place and passenger spots as named fields.
 */
#include "missions/taxi_position.h"

#include "engine/reflect/fields.h"

void TaxiPosition::Describe(engine::Fields& f) {
  f("trigger", trigger);
  f("clients", clients);
}
