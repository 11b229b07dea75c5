/*
 * Describes the hostage, bandit and car poses under their field names.
 */
#include "crime_missions/captured_hostage_place.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void CapturedHostagePlace::Describe(engine::Fields& f) {
  f("hostage", hostage);
  f("bandits", bandits);
  f("cars", cars);
}
