#pragma once
// What the vehicle controller asks of an engine: torque factor per gear and speed, a gear's top
// speed and the speed at which the automatic box leaves it. Speeds in km/h.

class Vexa_CarControllerV3;

class IEngineCurve {
 public:
  virtual ~IEngineCurve() = default;
  /// (Re)builds the curves from the car's engine values; called at creation and after tuning.
  virtual void CalulateTorqueCurve(const Vexa_CarControllerV3& carController) = 0;
  virtual float GetMaxSpeed(int gear) const = 0;
  virtual float GetTargetSpeed(int gear) const = 0;
  /// A factor (about 0 to 2.5, negative beyond the gear's range) the wheel multiplies into its torque.
  virtual float GetTorqueValue(int gear, float speed) const = 0;
};
