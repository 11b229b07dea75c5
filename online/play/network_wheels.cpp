/*
 * Keeps the wheels of a car's copies in step with the owner's. Start takes the wheels from the car
 * controller and raises init; the writing side of OnNexoSerializeView samples them, the reading
 * side stores targets, and Update eases a puppet's wheels towards those. Writer and reader must
 * agree on seven values in one order: four rotations, front height, rear height, steering.
 */
#include "online/play/network_wheels.h"

#include <cmath>

#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/wheel_collider.h"
#include "engine/runtime/time.h"

engine::Vector3 NetworkWheels::ChangeHeight(engine::Vector3 vector, float newHeight) {
  vector.y = newHeight;
  return vector;
}

std::int32_t NetworkWheels::RoundSteering(float degrees) {
  // NaN and infinity become 0 and the clamp bounds the rest, so the cast to an integer is always
  // defined: 400 gives 360, 12.6 gives 13.
  if (!std::isfinite(degrees)) return 0;
  return static_cast<std::int32_t>(std::nearbyint(engine::Mathf::Clamp(degrees, -360.0f, 360.0f)));
}

void NetworkWheels::Awake() {
  NetworkComponent::Awake();
  carController.Reset(GetComponent<Vexa_CarControllerV3>());
}

void NetworkWheels::Start() {
  if (!carController) return;
  FL = carController->FrontLeftWheelTransform;
  FR = carController->FrontRightWheelTransform;
  RL = carController->RearLeftWheelTransform;
  RR = carController->RearRightWheelTransform;
  FLCollider = carController->FrontLeftWheelCollider;
  FRCollider = carController->FrontRightWheelCollider;
  RLCollider = carController->RearLeftWheelCollider;
  RRCollider = carController->RearRightWheelCollider;
  flWheelRot = frWheelRot = rlWheelRot = rrWheelRot = engine::Quaternion::identity;
  init = true;
}

void NetworkWheels::OnNexoSerializeView(engine::net::NetworkStream& stream) {
  if (stream.IsWriting()) {
    // Before the wheels are taken the block still goes out, neutral, so the next ones keep their place.
    auto rot = [&](const engine::Ref<engine::Transform>& t) { return init && t ? t->LocalRotation() : engine::Quaternion::identity; };
    stream.SendNext(rot(FL));
    stream.SendNext(rot(FR));
    stream.SendNext(rot(RL));
    stream.SendNext(rot(RR));
    // One height serves each axle: the left wheel's is sent, and Update gives it to both sides.
    stream.SendNext(init && FL ? FL->LocalPosition().y : 0.0f);
    stream.SendNext(init && RL ? RL->LocalPosition().y : 0.0f);
    const float steer = init && FLCollider && FLCollider->wheelCollider ? FLCollider->wheelCollider->steerAngle : 0.0f;
    stream.SendNext(RoundSteering(steer));
    return;
  }
  engine::Quaternion fl, fr, rl, rr;
  float front = 0, rear = 0;
  std::int32_t steer = 0;
  // Reading into locals first means a block cut short leaves the old targets whole.
  if (!stream.ReceiveNext(fl) || !stream.ReceiveNext(fr) || !stream.ReceiveNext(rl) || !stream.ReceiveNext(rr) ||
      !stream.ReceiveNext(front) || !stream.ReceiveNext(rear) || !stream.ReceiveNext(steer))
    return;
  if (!init || !IsSoundTick(stream)) return;
  flWheelRot = fl;
  frWheelRot = fr;
  rlWheelRot = rl;
  rrWheelRot = rr;
  frontY = front;
  rearY = rear;
  clampedSteeringAngle = steer;
}

void NetworkWheels::Update() {
  if (!init || !IsPuppet()) return;
  // At 60 frames a second t is about 0.17, so a frame closes a sixth of the remaining gap; past
  // 0.1 s it would exceed 1, which the height blend clamps.
  const float t = engine::Time::deltaTime() * INTERPOLATION_SPEED;
  auto follow = [&](const engine::Ref<engine::Transform>& wheel, const engine::Quaternion& target, float height) {
    if (!wheel) return;
    wheel->SetLocalRotation(engine::Quaternion::Slerp(wheel->LocalRotation(), target, t));
    const engine::Vector3 p = wheel->LocalPosition();
    wheel->SetLocalPosition(engine::Vector3::Lerp(p, ChangeHeight(p, height), engine::Mathf::Clamp01(t)));
  };
  follow(FL, flWheelRot, frontY);
  follow(FR, frWheelRot, frontY);
  follow(RL, rlWheelRot, rearY);
  follow(RR, rrWheelRot, rearY);
  // Steering is not eased: the colliders take the last received whole degree directly.
  for (const auto& wheel : {FRCollider, FLCollider})
    if (wheel && wheel->wheelCollider) wheel->wheelCollider->steerAngle = static_cast<float>(clampedSteeringAngle);
}
