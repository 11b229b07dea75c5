/*
 * Turns move, look, jump and boost requests into motor input and head rotation. Move writes the
 * motor's input at once, while Aim only shifts a look target. Update then eases the angles toward
 * that target, turns the head, fades the boost back to 1 and advances the footstep timer.
 * cameraState links these steps, and OnEnable clears it.
 */
#include "driving/fps_controller.h"

#include "core/global_audio_system.h"
#include "driving/character_motor.h"
#include "engine/audio/audio_clip.h"
#include "engine/character/character_controller.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"

namespace {
struct AimSensitivityState {
  float value = 1;
};
}  // namespace

float FPSController::AimSenstivity() { return engine::WorldLocal<AimSensitivityState>().value; }
void FPSController::SetAimSenstivity(float sensitivity) { engine::WorldLocal<AimSensitivityState>().value = sensitivity; }

void FPSController::Describe(engine::Fields& f) {
  f("FPSCamera", FPSCamera);
  f("FPSmain", FPSmain);
  f("stepAudio", stepAudio);
  f("stepVolume", stepVolume);
}

void FPSController::Handlers(engine::HandlerTable& h) {
  h("Jump", &FPSController::Jump);
  h("Boost", &FPSController::Boost);
}

void FPSController::Awake() {
  if (!FPSCamera) FPSCamera = GetComponentInChildren<engine::Camera>();
  motor = GetComponent<CharacterMotor>();
  // With rotation frozen, physics contacts cannot tip the body over; only this code turns it.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->constraints = engine::RigidbodyConstraints::FreezeRotation;
  originalRotation = engine::Quaternion::identity;
  auto* controller = GetComponent<engine::CharacterController>();
  engine::GameObject* point = engine::GameObject::Create("Step point");
  point->transform().SetParent(&transform(), false);
  point->transform().SetLocalPosition(engine::Vector3(0, controller ? -controller->height : 0.0f, 0));
  stepPoint = &point->transform();
}

// Target and smoothed angles are cleared together; otherwise the head would swing back to the old
// aim.
void FPSController::OnEnable() { cameraState = CameraState{}; }

void FPSController::Move(const engine::Vector3& direction) {
  cameraState.direction = direction;
  engine::Vector3 move = direction;
  const float length = move.magnitude();
  // The guard avoids dividing by zero. A length of 0.5 is scaled to 0.25, and a length of 2 counts
  // as 1.
  if (length > 0) {
    // Squaring the deflection keeps small stick movements at a slow walk.
    const float scale = engine::Mathf::Min(1.0f, length);
    move = move / length * (scale * scale);
  }
  const engine::Transform& head = FPSmain ? *FPSmain : transform();
  // Only the yaw is taken, so looking up or down neither slows the walk nor lifts it off the
  // ground plane. It is read at the time of the call, so a later head turn affects the walk from
  // the next Move.
  const engine::Quaternion yaw = engine::Quaternion::Euler(0, head.EulerAngles().y, 0);
  if (motor) motor->inputMoveDirection = yaw * move;
}

void FPSController::Aim(const engine::Vector2& delta) { cameraState.mouseDirection += delta * AimSenstivity(); }

void FPSController::Jump(bool jump) {
  if (motor) motor->inputJump = jump;
}

void FPSController::Boost(float boost) {
  if (motor) motor->boostMults = boost;
}

// One turn at most is removed: 370 becomes 10, but 2030 becomes 1670 and is then cut to max.
float FPSController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return engine::Mathf::Clamp(angle, min, max);
}

void FPSController::Update() {
  const float dt = engine::Time::deltaTime();
  if (motor) motor->boostMults = engine::Mathf::Lerp(motor->boostMults, 1.0f, dt * 0.5f);

  CameraState& s = cameraState;
  // At 0.02 s a frame this covers a fifth of the remaining distance.
  s.rotationX = engine::Mathf::Lerp(s.rotationX, s.mouseDirection.x, dt * 10);
  s.rotationY = engine::Mathf::Lerp(s.rotationY, s.mouseDirection.y, dt * 10);
  // Shifting target and value together by whole turns keeps the yaw bounded without a jump.
  if (s.rotationX >= 360) {
    s.rotationX -= 360;
    s.mouseDirection.x -= 360;
  } else if (s.rotationX <= -360) {
    s.rotationX += 360;
    s.mouseDirection.x += 360;
  }
  s.rotationX = ClampAngle(s.rotationX, -360, 360);
  // Only the smoothed pitch is limited; mouseDirection.y keeps the full drag.
  s.rotationY = ClampAngle(s.rotationY, -80, 80);

  // Pitch is applied inside the yaw, which keeps the horizon level. Turning about the left axis
  // makes a positive pitch look up.
  const engine::Quaternion target = originalRotation * engine::Quaternion::AngleAxis(s.rotationX, engine::Vector3::up) *
                                    engine::Quaternion::AngleAxis(s.rotationY, engine::Vector3::left);
  engine::Transform& turned = FPSmain ? *FPSmain : transform();
  turned.SetLocalRotation(engine::Quaternion::Slerp(turned.LocalRotation(), target, dt * (FPSmain ? 30.0f : 20.0f)));

  UpdateSteps(dt);
}

void FPSController::UpdateSteps(float dt) {
  // Standing still pauses the timer without clearing it. At boost 1.4 a step comes about every
  // 0.32 s.
  if (cameraState.direction.magnitude() > 0.1f) stepTimer += dt * (motor ? motor->boostMults : 1.0f);
  // The empty list must be ruled out before the random pick, which would have no valid index.
  if (stepTimer <= STEP_TIME || stepAudio.empty()) return;
  engine::AudioClip* clip = stepAudio[engine::Random::Cosmetic().Range(0, static_cast<int>(stepAudio.size()))];
  const engine::Vector3 at = stepPoint ? stepPoint->Position() : transform().Position();
  GlobalAudioSystem::PlayClipAtPoint(clip, at, stepVolume, nullptr, &transform(), 0);
  // The overshoot is dropped, so with 0.02 s frames a step comes every 23 frames, or 0.46 s.
  stepTimer = 0;
}
