#pragma once
// A car's stock performance values, captured from its vehicle controller before any tuning.
class Vexa_CarControllerV3;

struct ControllerVariables {
  float engineTorque = 0;
  float engineInertia = 0;
  float maxSpeed = 0;
  float maxEngineSoundPitch = 0;
  float brakeTorque = 0;
  float mass = 0;
  bool useExhaustFlame = false;

  ControllerVariables() = default;
  explicit ControllerVariables(const Vexa_CarControllerV3& controller);
};
