/*
 * Extends the base holder's default category with named references; a new category needs both a
 * field here and a line in Describe to be registered.
 */
#pragma once
// The common station's categories, one per tunable feature.
#include "ownership/car_service_categories_holder_base.h"

class CarServiceCategoriesHolderCommon final : public CarServiceCategoriesHolderBase {
 public:
  engine::Ref<CarServiceCategory> wheels, clirrens, camber, number, door, spoilers, policeFlasher, mainStroboscope,
      secondaryStroboscope, rearStroboscope, repair, pistons, cylinders, clutch, gearBox, exhaust, fuelSystem,
      airSystem, turbo, brakes, weightRediction;

  void Describe(engine::Fields& f) override;
};
