#pragma once
// One wheel of a car: wraps the physics wheel and turns the controller's torque and steering
// requests into motor torque (through the engine curve, traction control and the clutch), brake
// torque (with anti-lock) and a steer angle (with counter-steering); keeps the wheel's rim speed
// and slips for the controller's engine and aids.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

class Vexa_CarControllerV3;

class Vexa_WheelCollider : public engine::Behaviour {
 public:
  static constexpr float COUNTER_STEERING_MULT = 1.1f;

  /// The physics wheel; taken from the same object when not set.
  engine::WheelCollider* wheelCollider = nullptr;
  Vexa_CarControllerV3* carController = nullptr;
  engine::Rigidbody* rigid = nullptr;
  /// The visible wheel, given by the controller at creation.
  engine::Ref<engine::Transform> wheelModel;
  float camber = 0;
  /// Rim speed: physics rpm × radius / 2.9 × the car's vertical scale.
  float wheelRPMToSpeed = 0;
  bool IsGrounded = false;
  float wheelSlipAmountForward = 0;
  float wheelSlipAmountSideways = 0;
  float orgForwardStiffness = 1;
  float orgSidewaysStiffness = 1;

  /// Signed slips of the last ground contact (0 in the air).
  float ForwardSlip() const { return forwardSlip_; }
  float SidewaysSlip() const { return sidewaysSlip_; }
  /// The torque and angle this wheel last asked of its physics wheel.
  float MotorTorque() const { return motorTorque_; }
  /// The physics wheel's values (0 without one).
  float Rpm() const;
  float SteerAngle() const;
  float BrakeTorque() const;
  /// Whether the last ground contact has a normal (the wheel touches something).
  bool HasGroundNormal() const { return hasGroundNormal_; }

  /// Called by the controller every frame for the driven wheels.
  void ApplyMotorTorque(float torque);
  void ApplyBrakeTorque(float brake);
  void ApplySteering();
  /// Brake torque written straight to the physics wheel (wheel reset).
  void SetPhysicsBrakeTorque(float brake);
  bool OverTorque() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  /// Draws the wheel model where the physics wheel is.
  void Update() override;
  void FixedUpdate() override;

 private:
  float motorTorque_ = 0;
  float brakeTorque_ = 0;
  float steerAngle_ = 0;
  float forwardSlip_ = 0;
  float sidewaysSlip_ = 0;
  bool hasGroundNormal_ = false;
};
