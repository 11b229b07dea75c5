#pragma once
// A combustion engine: one torque curve per gear, each gear with its own top and shift speed.
#include <vector>

#include "driving/i_engine_curve.h"
#include "engine/math/animation_curve.h"

class PetrolEngineCurve final : public IEngineCurve {
 public:
  std::vector<engine::AnimationCurve> engineTorqueCurve;
  std::vector<float> targetSpeedForGear;
  std::vector<float> maxSpeedForGear;

  void CalulateTorqueCurve(const Vexa_CarControllerV3& carController) override;
  /// Builds from the three engine values the curve depends on.
  void Build(int totalGears, float maxspeed, float gearShiftingThreshold);

  /// A gear outside the built range answers 0 (one warning per curve, not one per step).
  float GetMaxSpeed(int gear) const override;
  float GetTargetSpeed(int gear) const override;
  float GetTorqueValue(int gear, float speed) const override;

 private:
  bool HasGear(int gear) const;
  mutable bool warnedBadGear_ = false;
};
