/*
 * Adds the car's spawn point to the trigger's described settings.
 */
#include "crime_missions/carsharing_zone.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void CarsharingZone::Describe(engine::Fields& f) {
  TriggerEvents::Describe(f);
  f("carSpawn", carSpawn);
}
