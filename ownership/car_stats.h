#pragma once
// The four values of a car that the stats panel compares: read from its vehicle controller and
// rigid body, which the tuning controller sets from the fitted or previewed tuning.
#include "engine/reflect/fields.h"

class CarStats {
 public:
  float engineTorque = 0;
  float maxSpeed = 0;
  float brakeTorque = 0;
  float mass = 0;

  void Describe(engine::Fields& f) {
    f("engineTorque", engineTorque);
    f("maxSpeed", maxSpeed);
    f("brakeTorque", brakeTorque);
    f("mass", mass);
  }
};
