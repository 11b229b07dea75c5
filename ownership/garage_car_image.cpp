/*
 * Hands a slot's picture and name references to the field reflection.
 */
#include "ownership/garage_car_image.h"

#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void GarageCarImage::Describe(engine::Fields& f) {
  f("icon", icon);
  f("carName", carName);
}
