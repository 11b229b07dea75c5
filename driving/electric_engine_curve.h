#pragma once
// An electric motor: one curve for every gear, full torque at low speed, falling off towards top speed.
#include "driving/i_engine_curve.h"
#include "engine/math/animation_curve.h"

class ElectricEngineCurve final : public IEngineCurve {
 public:
  static constexpr float MaxTorquePart = 0.15f;
  static constexpr float KeyframeStepRatio = 0.2f;
  static constexpr float AdditionalTorqueRatio = 0.35f;
  static constexpr float MaxTorque = 1.0f;

  engine::AnimationCurve engineTorqueCurve;
  float maxSpeed = 0;

  void CalulateTorqueCurve(const Vexa_CarControllerV3& carController) override;
  /// Builds for a top speed in km/h; a top speed that is not positive gives a flat full-torque curve.
  void Build(float maxspeed);

  /// The box never needs to leave first gear: every gear tops out at maxSpeed.
  float GetMaxSpeed(int gear) const override;
  float GetTargetSpeed(int gear) const override;
  float GetTorqueValue(int gear, float speed) const override;
};
