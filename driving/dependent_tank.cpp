/*
 * Adds the dependent part to the single tank's checks, so a tank without it counts as incomplete
 * and MissingParts names it.
 */
#include "driving/dependent_tank.h"

#include "driving/car_part.h"

bool DependentTank::HasParts() const { return SingleTank::HasParts() && dependent; }

std::string DependentTank::MissingParts() const {
  std::string missing = SingleTank::MissingParts();
  // The comma goes in only after earlier names.
  if (!dependent) missing += missing.empty() ? "dependent part" : ", dependent part";
  return missing;
}

void DependentTank::Describe(engine::Fields& f) {
  SingleTank::Describe(f);
  f("dependent", dependent);
}
