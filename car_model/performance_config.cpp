/*
 * Hands a part's numbers to the field visitor after those of its base, and names the part by its
 * index: 0 gives STOCK, 2 gives TIER 2.
 */
#include "car_model/performance_config.h"

#include "engine/log/format.h"

void PerformanceConfig::Describe(engine::Fields& f) {
  BaseConfig::Describe(f);
  f("engineTorque", engineTorque);
  f("maxSpeed", maxSpeed);
  f("engineInertia", engineInertia);
  f("maxSoundPitch", maxSoundPitch);
  f("brakeTorque", brakeTorque);
  f("useExhaustFlame", useExhaustFlame);
}

std::string PerformanceConfig::configName() const {
  return index <= 0 ? std::string("STOCK") : engine::Format("TIER {0}", index);
}
