// The controller's driving aids (steering helper, stability check, drift), the reset of a car on
// its side or roof.
#include "core/utilities.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

namespace {
// A missing wheel counts as one without slip, so the callers below need no null checks.
float SidewaysSlip(const engine::Ref<Vexa_WheelCollider>& w) { return w ? w->SidewaysSlip() : 0.0f; }

engine::Transform& MakeHelper(engine::Transform& car, const char* name, const Vector3& localPosition) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform().SetParent(&car, false);
  go->transform().SetLocalPosition(localPosition);
  go->transform().SetLocalRotation(Quaternion::identity);
  go->transform().SetLocalScale({0.1f, 0.1f, 3});
  return go->transform();
}
}  // namespace

void Vexa_CarControllerV3::SteerHelper() {
  if (!rigid) return;
  if (!steeringDirection || !velocityDirection) {
    if (!steeringDirection) steeringDirection = &MakeHelper(transform(), "Steering Direction", {1, 2, 0});
    if (!velocityDirection) velocityDirection = &MakeHelper(transform(), "Velocity Direction", {-1, 2, 0});
    return;
  }
  // One wheel off the ground cancels the whole step. oldRotation then keeps its last value, so the
  // first step after landing compares the yaw with the one before take-off.
  for (Vexa_WheelCollider* w : allWheelColliders)
    if (w && !w->HasGroundNormal()) return;
  const float dt = Time::deltaTime();
  const float forward = LocalForwardVelocity();
  // Yaw rate in degrees per second, faded out below 1 m/s and turned over in reverse. At 1 rad/s
  // and 5 m/s forward it is 57.3, which makes 19.1 degrees the target of the smoothing below.
  velocityAngle = rigid->AngularVelocity().y * Mathf::Clamp(forward, -1, 1) * 57.29578f;
  velocityDirection->SetLocalRotation(
      Quaternion::Lerp(velocityDirection->LocalRotation(),
                       Quaternion::AngleAxis(Mathf::Clamp(velocityAngle / 3, -45, 45), Vector3::up), dt * 20));
  const float frontSteer = FrontLeftWheelCollider ? FrontLeftWheelCollider->SteerAngle() : 0.0f;
  steeringDirection->SetLocalRotation(Quaternion::AngleAxis(frontSteer, Vector3::up));
  const Quaternion s = steeringDirection->LocalRotation();
  const Quaternion v = velocityDirection->LocalRotation();
  // Quaternion::Angle has no sign, so the side is taken from the y parts, which grow with the yaw
  // angle.
  const float sign = s.y > v.y ? 1.0f : -1.0f;
  angle = Quaternion::Angle(s, v);
  // With strength 0.1, 20 degrees and 10 m/s or more, this adds 0.1 * 20 * 10 / 500 = 0.04 rad/s
  // per step, whatever the car's mass.
  rigid->AddTorque(transform().Up() * (steerHelperAngularVelStrength * sign * angle * Mathf::Clamp(forward, -10, 10) / 500),
                   engine::ForceMode::VelocityChange);
  const float yaw = transform().EulerAngles().y;
  // A yaw that wraps from 359 to 1 reads as a jump of 358 and is skipped instead of throwing the
  // velocity round.
  if (Mathf::Abs(oldRotation - yaw) < 10) {
    const float turn = (yaw - oldRotation) * steerHelperLinearVelStrength * 0.5f;
    rigid->SetVelocity(Quaternion::AngleAxis(turn, Vector3::up) * rigid->Velocity());
  }
  oldRotation = yaw;
}

void Vexa_CarControllerV3::ESPCheck() {
  // Signed slips are added before the absolute value is taken: 0.2 and 0.15 make 0.35, while 0.2
  // and -0.2 cancel out.
  frontSlip = SidewaysSlip(FrontLeftWheelCollider) + SidewaysSlip(FrontRightWheelCollider);
  rearSlip = SidewaysSlip(RearLeftWheelCollider) + SidewaysSlip(RearRightWheelCollider);
  underSteering = Mathf::Abs(rearSlip) >= ESPThreshold;
  overSteering = Mathf::Abs(frontSlip) >= ESPThreshold;
  ESPAct = underSteering || overSteering;
}

void Vexa_CarControllerV3::DriftValues() {
  const float rear = SidewaysSlip(RearRightWheelCollider);
  // Uses driftingNow from the step before, as it is refreshed below. The angle therefore starts
  // one step after the slip passes 0.1; a slip of 0.4 gives 0.3.
  driftAngle = (speed > 1 && driftingNow) ? rear * 0.75f : 0.0f;
  driftingNow = Mathf::Abs(rear) > 0.1f;
}

void Vexa_CarControllerV3::DriftTorque() {
  if (!rigid || !RearLeftWheelCollider || !RearLeftWheelCollider->IsGrounded) return;
  rigid->AddRelativeTorque(Vector3::up * (steerInput * _gasInput()), engine::ForceMode::Acceleration);
}

// Keeps the heading and clears pitch and roll. A hit 4.2 above allows a lift of 2.2, and one
// nearer than 2 allows none.
void Vexa_CarControllerV3::ResetCar(bool addForce) {
  const Vector3 position = transform().Position();
  engine::RaycastHit hit;
  float lift = 3;
  if (engine::Physics::Raycast(position, Vector3::up, hit, 5, layersToCheckOnReset.value))
    lift = Mathf::Clamp(hit.distance - 2, 0, 3);
  transform().SetPositionAndRotation(position + Vector3(0, lift, 0),
                                     Quaternion::Euler(0, transform().EulerAngles().y, 0));
  if (addForce && rigid) {
    Vector3 push = TZ::Global::Utilities::GetRandomVector(-4, 4);
    // The random push stays level, so it cannot add to the lift.
    push.y = 0;
    rigid->AddForce(push, engine::ForceMode::VelocityChange);
  }
  resetTime = 0;
}
