#pragma once
// Tyre grip against slip: rises from 0 to the extremum, falls to the asymptote and stays there.
// Values are multiples of the wheel's load; stiffness scales the whole curve.
namespace engine {

class Fields;

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  /// Grip (times load) at a slip of either sign.
  float Evaluate(float slip) const;
  void Describe(Fields& f);
};

}  // namespace engine
