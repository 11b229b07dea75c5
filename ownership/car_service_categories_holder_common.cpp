/*
 * Registers every category reference of the common station by name, after the default category
 * that the base registers.
 */
#include "ownership/car_service_categories_holder_common.h"

void CarServiceCategoriesHolderCommon::Describe(engine::Fields& f) {
  // Without the base call defaultCategory would not be described along with this station's own
  // categories.
  CarServiceCategoriesHolderBase::Describe(f);
  f("wheels", wheels);
  f("clirrens", clirrens);
  f("camber", camber);
  f("number", number);
  f("door", door);
  f("spoilers", spoilers);
  f("policeFlasher", policeFlasher);
  f("mainStroboscope", mainStroboscope);
  f("secondaryStroboscope", secondaryStroboscope);
  f("rearStroboscope", rearStroboscope);
  f("repair", repair);
  f("pistons", pistons);
  f("cylinders", cylinders);
  f("clutch", clutch);
  f("gearBox", gearBox);
  f("exhaust", exhaust);
  f("fuelSystem", fuelSystem);
  f("airSystem", airSystem);
  f("turbo", turbo);
  f("brakes", brakes);
  f("weightRediction", weightRediction);
}
