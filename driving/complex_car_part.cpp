/*
 * Lists the additional parts after the fields that CarPart describes.
 */
#include "driving/complex_car_part.h"

#include "engine/reflect/fields.h"

void ComplexCarPart::Describe(engine::Fields& f) {
  CarPart::Describe(f);
  f("additionalParts", additionalParts);
}
