#include "driving/electric_engine_curve.h"

#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"

using engine::AnimationCurve;
using engine::Keyframe;

void ElectricEngineCurve::CalulateTorqueCurve(const Vexa_CarControllerV3& car) { Build(car.maxspeed); }

void ElectricEngineCurve::Build(float maxspeed) {
  maxSpeed = maxspeed;
  engineTorqueCurve = AnimationCurve({Keyframe(0, MaxTorque)});
  engineTorqueCurve.preWrapMode = engine::WrapMode::Clamp;
  engineTorqueCurve.postWrapMode = engine::WrapMode::Clamp;
  if (!(maxSpeed > 0)) {
    // The key steps are fractions of the top speed: with none the loop below would never end.
    engine::Debug::LogWarning("Electric engine top speed {0} is not positive; torque stays flat", maxSpeed);
    return;
  }
  const float t0 = MaxTorquePart * maxSpeed;
  const float step = KeyframeStepRatio * maxSpeed;
  engineTorqueCurve.AddKey(t0, 1);
  // Times from the step count, not a running sum, so rounding never adds or drops the last key.
  for (int k = 0;; ++k) {
    const float t = t0 + static_cast<float>(k) * step;
    if (t > maxSpeed) break;
    engineTorqueCurve.AddKey(t, t0 / t + AdditionalTorqueRatio);
  }
  engineTorqueCurve.AutoTangents();
}

float ElectricEngineCurve::GetMaxSpeed(int) const { return maxSpeed; }
float ElectricEngineCurve::GetTargetSpeed(int) const { return maxSpeed; }
float ElectricEngineCurve::GetTorqueValue(int, float speed) const { return engineTorqueCurve.Evaluate(speed); }
