#include "driving/vexa_wheel_collider.h"

#include "driving/vexa_car_controller_v3.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

using engine::Mathf;

float Vexa_WheelCollider::Rpm() const { return 0; }
float Vexa_WheelCollider::SteerAngle() const { return steerAngle_; }
float Vexa_WheelCollider::BrakeTorque() const { return brakeTorque_; }

bool Vexa_WheelCollider::OverTorque() const { return carController && carController->OverTorque(); }

void Vexa_WheelCollider::ApplyMotorTorque(float torque) {
  if (!carController) return;
  const Vexa_CarControllerV3& car = *carController;
  if (car.TCS) torque -= Mathf::InverseLerp(car.TCSThreshold, 1, Mathf::Abs(sidewaysSlip_)) * torque * car.TCSStrength;
  if (OverTorque()) torque = 0;
  const float dir = static_cast<float>(car.direction);
  const float curve = car.GetCurrentTorque(wheelRPMToSpeed * dir) * dir;
  motorTorque_ = torque * (1 - car.clutchInput) * car._boostInput() * car._gasInput() * curve;
}

void Vexa_WheelCollider::ApplyBrakeTorque(float brake) {
  if (carController && carController->ABS && carController->handbrakeInput <= 0.1f) {
    if (Mathf::Abs(forwardSlip_) * Mathf::Clamp01(brake) >= carController->ABSThreshold) {
      carController->ABSAct = true;
      brake = 0;
    } else {
      carController->ABSAct = false;
    }
  }
  SetPhysicsBrakeTorque(brake);
}

void Vexa_WheelCollider::SetPhysicsBrakeTorque(float brake) { brakeTorque_ = brake; }

void Vexa_WheelCollider::ApplySteering() {
  if (!carController) return;
  const Vexa_CarControllerV3& car = *carController;
  float a = car.steerAngle * car._steerInput;
  if (car.applyCounterSteering && car.currentGear != 0)
    a = car.steerAngle * (car._steerInput + sidewaysSlip_ * COUNTER_STEERING_MULT);
  steerAngle_ = Mathf::Clamp(a, -car.steerAngle, car.steerAngle);
}

void Vexa_WheelCollider::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("wheelModel", wheelModel);
  f("camber", camber);
}

void Vexa_WheelCollider::Awake() {}

void Vexa_WheelCollider::OnEnable() {
  carController = GetComponentInParent<Vexa_CarControllerV3>();
  rigid = carController ? carController->rigid : GetComponentInParent<engine::Rigidbody>();
}

void Vexa_WheelCollider::FixedUpdate() {}
