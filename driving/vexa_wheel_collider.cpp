#include "driving/vexa_wheel_collider.h"

#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"

using engine::Mathf;
using engine::WheelFrictionCurve;

namespace {
struct FrictionPreset {
  float forward[4];
  float sideways[4];
  float minForcePoint, maxForcePoint;
};

// Per behaviour type: extremum slip, extremum value, asymptote slip, asymptote value.
const FrictionPreset* PresetFor(Vexa_Settings::BehaviorType type) {
  using B = Vexa_Settings::BehaviorType;
  static const FrictionPreset simulator{{0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}, 0.1f, 1};
  static const FrictionPreset racing{{0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}, 0.25f, 1};
  static const FrictionPreset semiArcade{{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f, 1};
  static const FrictionPreset drift{{0.25f, 1, 0.8f, 0.5f}, {0.4f, 1, 0.5f, 0.75f}, 0.1f, 1};
  static const FrictionPreset fun{{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.75f, 2};
  switch (type) {
    case B::Simulator: return &simulator;
    case B::Racing: return &racing;
    case B::SemiArcade: return &semiArcade;
    case B::Drift: return &drift;
    case B::Fun: return &fun;
    case B::Custom: return nullptr;
  }
  return nullptr;
}

WheelFrictionCurve SetFrictionCurves(WheelFrictionCurve curve, const float (&v)[4]) {
  curve.extremumSlip = v[0];
  curve.extremumValue = v[1];
  curve.asymptoteSlip = v[2];
  curve.asymptoteValue = v[3];
  return curve;
}
}  // namespace

float Vexa_WheelCollider::Rpm() const { return wheelCollider ? wheelCollider->rpm() : 0.0f; }
float Vexa_WheelCollider::SteerAngle() const { return wheelCollider ? wheelCollider->steerAngle : steerAngle_; }
float Vexa_WheelCollider::BrakeTorque() const { return wheelCollider ? wheelCollider->brakeTorque : brakeTorque_; }

bool Vexa_WheelCollider::OverTorque() const { return carController && carController->OverTorque(); }

void Vexa_WheelCollider::ApplyMotorTorque(float torque) {
  if (!carController) return;
  const Vexa_CarControllerV3& car = *carController;
  if (car.TCS) torque -= Mathf::InverseLerp(car.TCSThreshold, 1, Mathf::Abs(sidewaysSlip_)) * torque * car.TCSStrength;
  if (OverTorque()) torque = 0;
  const float dir = static_cast<float>(car.direction);
  const float curve = car.GetCurrentTorque(wheelRPMToSpeed * dir) * dir;
  motorTorque_ = torque * (1 - car.clutchInput) * car._boostInput() * car._gasInput() * curve;
  if (wheelCollider) wheelCollider->motorTorque = motorTorque_;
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

void Vexa_WheelCollider::SetPhysicsBrakeTorque(float brake) {
  brakeTorque_ = brake;
  if (wheelCollider) wheelCollider->brakeTorque = brake;
}

void Vexa_WheelCollider::ApplySteering() {
  if (!carController) return;
  const Vexa_CarControllerV3& car = *carController;
  float a = car.steerAngle * car._steerInput;
  if (car.applyCounterSteering && car.currentGear != 0)
    a = car.steerAngle * (car._steerInput + sidewaysSlip_ * COUNTER_STEERING_MULT);
  steerAngle_ = Mathf::Clamp(a, -car.steerAngle, car.steerAngle);
  if (wheelCollider) wheelCollider->steerAngle = steerAngle_;
}

void Vexa_WheelCollider::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("wheelModel", wheelModel);
  f("camber", camber);
}

void Vexa_WheelCollider::Awake() {
  if (!wheelCollider) wheelCollider = GetComponent<engine::WheelCollider>();
  if (!wheelCollider) engine::Debug::LogWarning("Wheel {0} has no physics wheel; it only records its requests", Name());
}

void Vexa_WheelCollider::OnEnable() {
  carController = GetComponentInParent<Vexa_CarControllerV3>();
  rigid = carController && carController->rigid ? carController->rigid : GetComponentInParent<engine::Rigidbody>();
  if (!wheelCollider || !carController) return;
  if (rigid) wheelCollider->mass = rigid->mass / 15;
  const FrictionPreset* preset = PresetFor(carController->behaviorType);
  if (preset) {
    wheelCollider->forwardFriction = SetFrictionCurves(wheelCollider->forwardFriction, preset->forward);
    wheelCollider->sidewaysFriction = SetFrictionCurves(wheelCollider->sidewaysFriction, preset->sideways);
    wheelCollider->forceAppPointDistance =
        Mathf::Clamp(wheelCollider->forceAppPointDistance, preset->minForcePoint, preset->maxForcePoint);
  }
  if (carController->behaviorType == Vexa_Settings::BehaviorType::Drift &&
      carController->_wheelTypeChoise == Vexa_CarControllerV3::WheelType::FWD) {
    engine::Debug::Log("Current behavior mode is ''Drift'', but your vehicle named " + carController->Name() +
                       " was FWD. You have to use RWD, AWD, or BIASED to rear wheels");
    carController->_wheelTypeChoise = Vexa_CarControllerV3::WheelType::RWD;
  }
  orgForwardStiffness = wheelCollider->forwardFriction.stiffness;
  orgSidewaysStiffness = wheelCollider->sidewaysFriction.stiffness;
}

void Vexa_WheelCollider::Update() {
  if (!wheelCollider || !wheelModel || !carController || !carController->IsActiveAndEnabled()) return;
  engine::Vector3 position;
  engine::Quaternion rotation;
  wheelCollider->GetWorldPose(position, rotation);
  wheelModel->SetPositionAndRotation(position, rotation);
}

void Vexa_WheelCollider::FixedUpdate() {
  if (!carController || !carController->IsActiveAndEnabled() || !wheelCollider) return;
  engine::WheelHit hit;
  IsGrounded = wheelCollider->GetGroundHit(hit);
  forwardSlip_ = hit.forwardSlip;
  sidewaysSlip_ = hit.sidewaysSlip;
  hasGroundNormal_ = hit.normal != engine::Vector3::zero;
  const float scale = rigid ? rigid->transform().LossyScale().y : 1.0f;
  wheelRPMToSpeed = wheelCollider->rpm() * wheelCollider->radius / 2.9f * scale;
  wheelSlipAmountSideways = Mathf::Abs(sidewaysSlip_);
  wheelSlipAmountForward = Mathf::Abs(forwardSlip_);
}
