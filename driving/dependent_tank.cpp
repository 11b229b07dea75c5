#include "driving/dependent_tank.h"

#include "driving/car_part.h"

std::string DependentTank::Missing() const {
  std::string missing = SingleTank::Missing();
  if (!dependent) missing += missing.empty() ? "dependent part" : ", dependent part";
  return missing;
}

void DependentTank::Describe(engine::Fields& f) {
  SingleTank::Describe(f);
  f("dependent", dependent);
}
