/*
 * Turns wheel slip into grip along a two-piece curve and hands the curve's fields to a Fields
 * visitor by name.
 */
#include "engine/physics/wheel_friction_curve.h"

#include <cmath>

#include "engine/reflect/fields.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  float s = std::fabs(slip);
  float v;
  if (s <= extremumSlip) {
    // An extremumSlip of 0 gets here only with s 0; 1 avoids 0/0 and gives the peak.
    float t = extremumSlip > 0 ? s / extremumSlip : 1.0f;
    v = extremumValue * t * (2.0f - t);  // flat at the extremum
  } else if (s < asymptoteSlip) {
    float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    // Defaults at slip 0.6: t 0.5, v 1 - 0.5 * 0.25 * 2 = 0.75.
    v = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
  } else {
    v = asymptoteValue;
  }
  return v * stiffness;
}

void WheelFrictionCurve::Describe(Fields& f) {
  f("extremumSlip", extremumSlip);
  f("extremumValue", extremumValue);
  f("asymptoteSlip", asymptoteSlip);
  f("asymptoteValue", asymptoteValue);
  f("stiffness", stiffness);
}

}  // namespace engine
