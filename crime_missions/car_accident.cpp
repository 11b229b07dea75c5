/*
 * Describes the accident's time limit, its places and the later position of the start trigger.
 */
#include "crime_missions/car_accident.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void CarAccident::Describe(engine::Fields& f) {
  f("missionTime", missionTime);
  f("cars", cars);
  f("peoples", peoples);
  f("missionPlace", missionPlace);
  f("trigger", trigger);
}
