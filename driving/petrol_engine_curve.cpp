/*
 * Turns gear count, top speed and shift threshold into per-gear speeds and torque curves, which
 * the getters then look up by zero-based gear. Build has to run before the getters can give
 * anything but 0, and again whenever one of those three values changes.
 */
#include "driving/petrol_engine_curve.h"

#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"

using engine::AnimationCurve;
using engine::Debug;
using engine::Keyframe;
using engine::Mathf;

void PetrolEngineCurve::CalulateTorqueCurve(const Vexa_CarControllerV3& car) {
  Build(car.totalGears, car.maxspeed, car.gearShiftingThreshold);
}

void PetrolEngineCurve::Build(int totalGears, float maxspeed, float gearShiftingThreshold) {
  const std::size_t n = totalGears > 0 ? static_cast<std::size_t>(totalGears) : 0;
  if (engineTorqueCurve.size() != n) engineTorqueCurve = std::vector<AnimationCurve>(n);
  if (targetSpeedForGear.size() != n) targetSpeedForGear = std::vector<float>(n);
  if (maxSpeedForGear.size() != n) maxSpeedForGear = std::vector<float>(n);
  if (n == 0) {
    Debug::LogWarning("Petrol engine has {0} gears; it gives no torque", totalGears);
    warnedBadGear_ = true;  // the per-gear queries that follow would only repeat this
    return;
  }
  warnedBadGear_ = false;
  const float m = maxspeed;
  const float g = Mathf::Clamp01(gearShiftingThreshold);
  for (std::size_t i = 0; i < n; ++i) {
    // a and b are the upper and lower ends of the gear's share of the speed range. With 6 gears,
    // maxspeed 220 and threshold 0.85, gear 2 has a = 1/2 and b = 1/3: its top speed is 121 and
    // its shift speed 93.5.
    const float a = static_cast<float>(i + 1) / static_cast<float>(n);
    const float b = static_cast<float>(i) / static_cast<float>(n);
    maxSpeedForGear[i] = a * 1.1f * m;
    targetSpeedForGear[i] = a * g * m;
    AnimationCurve curve({Keyframe(0, 1)});
    if (i == 0) {
      curve.MoveKey(0, Keyframe(0, 2));
      curve.AddKey(maxSpeedForGear[0] / 5, 2.5f);
      curve.AddKey(maxSpeedForGear[0], 0);
    } else {
      // For that same gear 2 the keys are 0.525 at 0, 0.833 at 55, 0.05 at 137.5 and -3 at 220, so
      // overspeeding in a gear brakes the car.
      curve.MoveKey(0, Keyframe(0, Mathf::Lerp(1, 0.05f, a)));
      curve.AddKey(b * 0.75f * m, Mathf::Lerp(1, 0.5f, b));
      curve.AddKey(a * 1.25f * m, 0.05f);
      curve.AddKey(2 * a * m, -3);
    }
    // Keys were added one by one; give every key its tangent from its final neighbours.
    curve.AutoTangents();
    // Reversing gives a negative speed, which reads the first key; speeds past the last key read
    // that key.
    curve.preWrapMode = engine::WrapMode::Clamp;
    curve.postWrapMode = engine::WrapMode::Clamp;
    engineTorqueCurve[i] = std::move(curve);
  }
}

bool PetrolEngineCurve::HasGear(int gear) const {
  // The sign test must come first: a negative gear cast to size_t would become a huge index. The
  // three vectors are public, so each size is checked.
  const bool ok = gear >= 0 && static_cast<std::size_t>(gear) < maxSpeedForGear.size() &&
                  static_cast<std::size_t>(gear) < targetSpeedForGear.size() &&
                  static_cast<std::size_t>(gear) < engineTorqueCurve.size();
  if (!ok && !warnedBadGear_) {
    warnedBadGear_ = true;
    Debug::LogWarning("Petrol engine has no gear {0} ({1} gears); it answers 0", gear, maxSpeedForGear.size());
  }
  return ok;
}

float PetrolEngineCurve::GetMaxSpeed(int gear) const { return HasGear(gear) ? maxSpeedForGear[gear] : 0.0f; }

float PetrolEngineCurve::GetTargetSpeed(int gear) const {
  return HasGear(gear) ? targetSpeedForGear[gear] : 0.0f;
}

float PetrolEngineCurve::GetTorqueValue(int gear, float speed) const {
  return HasGear(gear) ? engineTorqueCurve[gear].Evaluate(speed) : 0.0f;
}
