#pragma once
// The sprung mount of the cabin view inside a car: a light body of its own held to the car by a
// configurable joint, so the first-person camera sways a little with the car.
#include "engine/object/behaviour.h"

class Vexa_HoodCamera final : public engine::Behaviour {
 public:
  /// How much heavier the mount counts in its joint, so the car is not pulled by it.
  static constexpr float MASS_SCALE = 10;

  /// Frees the body from gravity and joins it to the car's body where it stands.
  void Awake() override;
  /// Settles the interpolation over the first two physics steps, as the joint first holds.
  void OnEnable() override;

 private:
  engine::Routine SettleInterpolation();
};
