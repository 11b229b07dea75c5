/*
 * Fills one constant table whose rows hold member pointers rather than objects, so a caller can
 * apply the same row to whichever holder, config, state or station it has at hand.
 */
#include "ownership/performance_parts.h"

#include "ownership/car_service_categories_holder_common.h"
#include "ownership/car_service_ui_holder.h"

// The first argument serves twice: turbo names the category member and, with Button pasted on, the
// turboButton member, so both must exist. The lambda captures nothing, which lets it convert to
// the plain function pointer in items.
#define DRIVO_PART(name, list, tierField, flagField, setter)                                                    \
  PerformancePart {                                                                                            \
    &CarServiceCategoriesHolderCommon::name, &CarServiceUIHolder::name##Button,                               \
        [](TuningConfig& c) { return ConfigItems(c.list); }, &TuningState::tierField, &TuningConfig::flagField, \
        &ICarServiceCommon::setter                                                                             \
  }

const std::array<PerformancePart, 10>& PerformanceParts() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::array<PerformancePart, 10> parts = {
      DRIVO_PART(pistons, pistonConfigs, pistonsTear, pistons, SetPistonsTear),
      DRIVO_PART(cylinders, cylinderConfigs, cylindersTear, cylinders, SetCylindersTear),
      DRIVO_PART(clutch, clutchConfigs, clutchTear, clutch, SetClutchTear),
      DRIVO_PART(gearBox, gearBoxConfigs, gearBoxTear, gearbox, SetGearBoxTear),
      DRIVO_PART(exhaust, exhaustConfigs, exhaustTear, exhaust, SetExhaustTear),
      DRIVO_PART(fuelSystem, fuelSystemConfigs, fuelSystemTear, fuelSystem, SetFuelSystemTear),
      DRIVO_PART(airSystem, airSystemConfigs, airSystemTear, airSystem, SetAirSystemTear),
      DRIVO_PART(turbo, turboConfigs, turboTear, turbo, SetTurboTear),
      DRIVO_PART(brakes, brakeConfigs, brakesTear, brakes, SetBrakesTear),
      DRIVO_PART(weightRediction, weightReductionConfigs, weightReduction, weightReduction, SetWeightReduction),
  };
  return parts;
}
#undef DRIVO_PART
