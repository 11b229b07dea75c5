/*
 * Turns the input fields into a controller move per step and derives the next velocity from where
 * the character really ended up. Step lets the input, then gravity and jumping, change a copy of
 * movement.velocity; it then carries the character with its platform, makes the walking move and
 * reads back the position. The grounded flag and groundNormal left by one step decide how the next
 * one accelerates, slides or jumps. Ground hits during the walking move name the platform, whose
 * pose is stored last so that the following step can measure how far it has moved.
 */
#include "driving/character_motor.h"

#include <cmath>

#include "engine/character/character_controller.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

using engine::Mathf;
using engine::Vector3;

namespace {
// A press this recent (seconds) still starts a jump on landing.
constexpr float kJumpPressMemory = 0.2f;
// The moment a press is forgotten.
constexpr float kNoPress = -100;
}  // namespace

// Lists the settings only; the jump state that the steps rewrite (jumping, the press and start
// times, jumpDir) stays out.
void CharacterMotorJumping::Describe(engine::Fields& f) {
  f("enabled", enabled);
  f("baseHeight", baseHeight);
  f("extraHeight", extraHeight);
  f("perpAmount", perpAmount);
  f("steepPerpAmount", steepPerpAmount);
}

void CharacterMotorMovingPlatform::Describe(engine::Fields& f) {
  f("enabled", enabled);
  f("movementTransfer", movementTransfer);
}

void CharacterMotorSliding::Describe(engine::Fields& f) {
  f("enabled", enabled);
  f("slidingSpeed", slidingSpeed);
  f("sidewaysControl", sidewaysControl);
  f("speedControl", speedControl);
}

// The default curve gives full speed downhill and on the flat, falling to nothing for a vertical
// climb.
CharacterMotor::CharacterMotor()
    : slopeSpeedMultiplier(std::vector<engine::Keyframe>{{-90, 1}, {0, 1}, {90, 0}}) {}

void CharacterMotor::Describe(engine::Fields& f) {
  f("canControl", canControl);
  f("useFixedUpdate", useFixedUpdate);
  f("maxForwardSpeed", maxForwardSpeed);
  f("maxSidewaysSpeed", maxSidewaysSpeed);
  f("maxBackwardsSpeed", maxBackwardsSpeed);
  f("slopeSpeedMultiplier", slopeSpeedMultiplier);
  f("maxGroundAcceleration", maxGroundAcceleration);
  f("maxAirAcceleration", maxAirAcceleration);
  f("gravity", gravity);
  f("maxFallSpeed", maxFallSpeed);
  f("jumping", jumping);
  f("movingPlatform", movingPlatform);
  f("sliding", sliding);
}

void CharacterMotor::Awake() { controller_ = GetComponent<engine::CharacterController>(); }

void CharacterMotor::OnEnable() {
  // A player put back on foot (out of a car, respawned) starts at rest wherever it was placed.
  movement.velocity = Vector3::zero;
  movement.frameVelocity = Vector3::zero;
  movingPlatform.hitPlatform = {};
  movingPlatform.activePlatform = {};
  jumping.jumping = false;
  jumping.holdingJumpButton = false;
  jumping.lastButtonDownTime = kNoPress;
  // With the last input cleared, a jump button already held when the motor is enabled counts as a
  // new press.
  lastInputJump_ = false;
  groundNormal = Vector3::up;
}

void CharacterMotor::FixedUpdate() {
  if (useFixedUpdate) Step(engine::Time::deltaTime());
}

void CharacterMotor::Update() {
  if (!useFixedUpdate) Step(engine::Time::deltaTime());
}

// The direction is squeezed by e onto a circle, normalised and stretched back, which gives a point
// on the ellipse; its length, not the input's, sets the speed. With forward 5, sideways 4 and no
// boost, e is 1.25 and (1, 0, 1) gives about 4.42. The boost counts once sideways but three times
// straight ahead: 5 at 1.4 becomes 13.72.
float CharacterMotor::MaxSpeedInDirection(const Vector3& d) const {
  const float b = boostMults;
  const float m = d.z > 0 ? maxForwardSpeed : maxBackwardsSpeed;
  if (maxSidewaysSpeed <= 0) {
    // No sideways speed: the ellipse is a line along the character's axis.
    return d.z == 0 ? 0.0f : m * b * b * b;
  }
  if (d == Vector3::zero) return 0;
  const float e = (m * b / maxSidewaysSpeed) * b;
  // e is zero when the forward or backward speed or the boost is zero; leaving here avoids
  // dividing by it.
  if (e == 0) return 0;
  const Vector3 t = Vector3(d.x, 0, d.z / e).normalized();
  return Vector3(t.x, 0, t.z * e).magnitude() * maxSidewaysSpeed * b;
}

// Uses v = sqrt(2gh): 1 m at gravity 10 gives about 4.47 m/s. A height or gravity that makes the
// product zero or negative gives 0 rather than the root of a negative number.
float CharacterMotor::CalculateJumpVerticalSpeed(float targetJumpHeight) const {
  const float square = 2 * targetJumpHeight * gravity;
  return square > 0 ? std::sqrt(square) : 0.0f;
}

// Compares the normal's upward part with the cosine of the limit: at 45 degrees, anything up to
// about 0.707 is too steep. In the air groundNormal is zero and would pass as steep too, so
// callers deciding on a slide test grounded as well.
bool CharacterMotor::TooSteep() const {
  const float limit = controller_ ? controller_->slopeLimit : 90.0f;
  return groundNormal.y <= std::cos(limit * Mathf::Deg2Rad);
}

bool CharacterMotor::IsSliding() const { return grounded && sliding.enabled && TooSteep(); }

void CharacterMotor::SetVelocity(const Vector3& velocity) {
  // Leaving the ground lets an upward velocity survive the next step, which would cut it to zero
  // for a grounded character.
  grounded = false;
  movement.velocity = velocity;
  movement.frameVelocity = Vector3::zero;
}

Vector3 CharacterMotor::GetDesiredHorizontalVelocity() const {
  Vector3 local = transform().InverseTransformDirection(inputMoveDirection);
  if (maxSidewaysSpeed <= 0) local.x = 0;
  float speed = MaxSpeedInDirection(local);
  if (grounded && !slopeSpeedMultiplier.keys.empty()) {
    // The slope is taken from the last step's direction of movement, not from the ground normal,
    // so crossing a hill sideways is not slowed.
    const float up = Mathf::Clamp(movement.velocity.normalized().y, -1.0f, 1.0f);
    speed *= Mathf::Max(0.0f, slopeSpeedMultiplier.Evaluate(std::asin(up) * Mathf::Rad2Deg));
  }
  // Scaling the local input itself keeps its length: an input of 0.8 straight ahead at a greatest
  // speed of 5 asks for 4.
  return transform().TransformDirection(local * speed);
}

// The two cross products turn the velocity into the ground plane without changing its heading seen
// from above. Restoring the magnitude keeps 5 m/s at 5 m/s measured along the slope.
Vector3 CharacterMotor::AdjustGroundVelocityToNormal(const Vector3& hVelocity, const Vector3& normal) const {
  const Vector3 sideways = Vector3::Cross(Vector3::up, hVelocity);
  return Vector3::Cross(sideways, normal).normalized() * hVelocity.magnitude();
}

Vector3 CharacterMotor::ApplyInputVelocityChange(Vector3 velocity, float dt) {
  // This clears the public field itself, so the input stays zero until someone writes it again.
  if (!canControl) inputMoveDirection = Vector3::zero;

  Vector3 desired;
  if (grounded && TooSteep() && sliding.enabled) {
    // The horizontal part of the ground normal points downhill. Input is split into a part across
    // that direction and a part along it: with the default settings the slide runs at 15 m/s, at
    // 21 with full input downhill and at 9 with full input uphill.
    desired = Vector3(groundNormal.x, 0, groundNormal.z).normalized();
    const Vector3 across = Vector3::ProjectOnPlane(inputMoveDirection, desired);
    desired = desired + across * sliding.sidewaysControl + (inputMoveDirection - across) * sliding.speedControl;
    desired = desired * sliding.slidingSpeed;
  } else {
    desired = GetDesiredHorizontalVelocity();
  }

  // frameVelocity holds the platform's velocity from take-off until landing. Adding it to the
  // target keeps air control from braking the character back to its own walking speed; the
  // vertical part is left out.
  if (movingPlatform.enabled && movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer) {
    desired += movement.frameVelocity;
    desired.y = 0;
  }

  if (grounded)
    desired = AdjustGroundVelocityToNormal(desired, groundNormal);
  else
    velocity.y = 0;

  // The change per step is capped: at the default 30 on the ground a 0.02 s step adds at most 0.6
  // m/s. In the air the vertical part was zeroed above, so the whole allowance goes to horizontal
  // steering.
  const float maxChange = MaxAcceleration(grounded) * dt;
  const Vector3 change = Vector3::ClampMagnitude(desired - velocity, maxChange);
  // Without control a grounded character still brakes to a stop, while one in the air keeps its
  // horizontal velocity.
  if (grounded || canControl) velocity += change;
  // Walking never lifts the character off the ground: only jumps do.
  if (grounded) velocity.y = Mathf::Min(velocity.y, 0.0f);
  return velocity;
}

Vector3 CharacterMotor::ApplyGravityAndJumping(Vector3 velocity, float dt) {
  const float now = engine::Time::time();
  // Releasing the button also forgets the press, so the press memory only helps a button still
  // held on landing.
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    jumping.lastButtonDownTime = kNoPress;
  }
  if (inputJump && !lastInputJump_ && canControl) jumping.lastButtonDownTime = now;
  lastInputJump_ = inputJump;

  // A jump needs a height and a gravity to reach it; a gravity below zero pulls nothing.
  const float g = Mathf::Max(gravity, 0.0f);
  const bool canJump = jumping.enabled && jumping.baseHeight > 0 && g > 0;
  if (grounded) {
    // A small downward speed is kept on the ground, so the move presses into the floor and contact
    // is found again.
    velocity.y = Mathf::Min(0.0f, velocity.y) - g * dt;
  } else {
    // The fall speed is read from movement.velocity because ApplyInputVelocityChange zeroed the
    // copy's vertical part. The pull is twice the gravity, and holding the button gives one share
    // back.
    velocity.y = movement.velocity.y - g * 2 * dt;
    if (jumping.jumping && jumping.holdingJumpButton && canJump) {
      // The default extra height of 4.1 over a take-off speed of about 4.47 allows about 0.92 s of
      // hold. canJump is tested first, which keeps this divisor above zero.
      const float holdTime = jumping.extraHeight / CalculateJumpVerticalSpeed(jumping.baseHeight);
      if (now < jumping.lastStartTime + holdTime) velocity += jumping.jumpDir * g * dt;
    }
    velocity.y = Mathf::Max(velocity.y, -maxFallSpeed);
  }

  if (grounded && canJump && canControl && now - jumping.lastButtonDownTime < kJumpPressMemory) {
    // Clearing grounded here also keeps Step from adding the platform's velocity a second time
    // when it finds the character off the ground.
    grounded = false;
    jumping.jumping = true;
    jumping.lastStartTime = now;
    jumping.lastButtonDownTime = kNoPress;
    jumping.holdingJumpButton = true;
    jumping.jumpDir = Vector3::Slerp(Vector3::up, groundNormal,
                                     TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount);
    // Drops the downward push added above, so the jump starts with its full take-off speed.
    velocity.y = 0;
    velocity += jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight);
    if (movingPlatform.enabled && (movingPlatform.movementTransfer == MovementTransferOnJump::InitTransfer ||
                                   movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer)) {
      movement.frameVelocity = movingPlatform.platformVelocity;
      velocity += movingPlatform.platformVelocity;
    }
  } else if (grounded) {
    jumping.holdingJumpButton = false;
  }
  return velocity;
}

bool CharacterMotor::MoveWithPlatformActive() const {
  return movingPlatform.enabled && (grounded || movingPlatform.movementTransfer == MovementTransferOnJump::PermaLocked) &&
         movingPlatform.activePlatform;
}

void CharacterMotor::MoveWithPlatform(float dt) {
  CharacterMotorMovingPlatform& p = movingPlatform;
  if (!MoveWithPlatformActive()) return;
  if (!p.newPlatform) {
    // The stored local point tells where the platform has taken the character's last position. A
    // platform that moved 0.02 m in a 0.02 s step gives a platformVelocity of 1 m/s.
    const Vector3 moved = p.activePlatform->TransformPoint(p.activeLocalPoint) - p.activeGlobalPoint;
    if (moved != Vector3::zero) controller_->Move(moved);
    // Turning with the platform about the vertical only, so the player stays upright.
    const engine::Quaternion turn = p.activePlatform->Rotation() * p.activeLocalRotation;
    const engine::Quaternion change = turn * engine::Quaternion::Inverse(p.activeGlobalRotation);
    const float yaw = change.eulerAngles().y;
    if (yaw != 0) transform().Rotate(Vector3(0, yaw, 0));
    if (dt > 0) p.platformVelocity = moved / dt;
  }
}

void CharacterMotor::KeepPlatform() {
  CharacterMotorMovingPlatform& p = movingPlatform;
  if (!p.enabled) return;
  // A change of platform, or the loss of one, resets the velocity and skips one carry, because no
  // earlier pose on the new platform exists to compare with.
  if (p.activePlatform.Get() != p.hitPlatform.Get()) {
    p.activePlatform = p.hitPlatform;
    p.newPlatform = true;
    p.platformVelocity = Vector3::zero;
  } else {
    p.newPlatform = false;
  }
  if (!p.activePlatform) return;
  // Stored after the walking move, so the next carry measures the platform's motion alone and not
  // the character's steps.
  p.activeGlobalPoint = transform().Position();
  p.activeLocalPoint = p.activePlatform->InverseTransformPoint(p.activeGlobalPoint);
  p.activeGlobalRotation = transform().Rotation();
  p.activeLocalRotation = engine::Quaternion::Inverse(p.activePlatform->Rotation()) * p.activeGlobalRotation;
}

Vector3 CharacterMotor::GroundNormalUnderFeet(const Vector3& touched) const {
  const float limit = std::cos(controller_->slopeLimit * Mathf::Deg2Rad);
  if (touched.y > limit) return touched;
  // The round bottom leaning on a ledge's edge reports the edge's slant; the face right under
  // the character tells a step (walkable) from a slope too steep to stand on.
  const engine::CharacterController& cc = *controller_;
  const Vector3 centre = transform().TransformPoint(cc.center);
  // From the centre, the ray reaches the feet and then a step's height below them. The mask leaves
  // out the character's own layer so that the ray does not stop on its body.
  const float reach = cc.height * 0.5f + cc.stepOffset + cc.skinWidth;
  const int mask = engine::Physics::DefaultRaycastLayers & ~(1 << gameObject().Layer());
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(centre, Vector3::down, hit, reach, mask, engine::QueryTriggerInteraction::Ignore) &&
      hit.normal.y > limit)
    return hit.normal;
  return touched;
}

void CharacterMotor::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
  // Walls, ceilings and contacts met while moving upward are not ground. If several hits qualify,
  // the last one names the platform.
  if (hit.normal.y <= 0.01f || hit.moveDirection.y > 0 || !hit.collider) return;
  movement.hitPoint = hit.point;
  movingPlatform.hitPlatform = &hit.collider->transform();
}

void CharacterMotor::Step(float dt) {
  // dt is a divisor further down, so a zero step must leave here.
  if (!controller_ || dt <= 0) return;
  Vector3 velocity = movement.velocity;
  velocity = ApplyInputVelocityChange(velocity, dt);
  velocity = ApplyGravityAndJumping(velocity, dt);

  // The carry comes before the start position is read; otherwise the ride would be counted as the
  // character's own velocity.
  MoveWithPlatform(dt);

  const Vector3 start = transform().Position();
  lastGroundNormal = groundNormal;
  movement.lastHitPoint = movement.hitPoint;
  // The move's ground hits name the platform under the character (OnControllerColliderHit).
  movingPlatform.hitPlatform = {};
  movement.collisionFlags = controller_->Move(velocity * dt);
  groundNormal = controller_->isGrounded() ? GroundNormalUnderFeet(controller_->groundNormal()) : Vector3::zero;

  // Keep only the part of the wanted velocity the move achieved, so walls stop the character
  // instead of storing speed against them.
  const Vector3 oldH(velocity.x, 0, velocity.z);
  movement.velocity = (transform().Position() - start) / dt;
  const Vector3 newH(movement.velocity.x, 0, movement.velocity.z);
  // Rising over a ledge's rounded edge takes a few steps at walking speed: the speed is kept.
  const bool climbing = grounded && movement.velocity.y > 0 && !jumping.jumping;
  if (climbing) {
    movement.velocity = oldH + Vector3::up * movement.velocity.y;
  } else if (oldH == Vector3::zero) {
    movement.velocity = Vector3(0, movement.velocity.y, 0);
  } else {
    // The share of the wanted motion that was achieved, kept between 0 and 1. Wanting (0, 0, 5)
    // and getting (2.5, 0, 2.5) along a slanted wall gives 0.5, so 2.5 forward remains.
    const float kept = Mathf::Clamp01(Vector3::Dot(newH, oldH) / oldH.sqrMagnitude());
    movement.velocity = oldH * kept + Vector3::up * movement.velocity.y;
  }
  if (movement.velocity.y < velocity.y - 0.001f) {
    if (movement.velocity.y < 0)
      movement.velocity.y = velocity.y;  // a slope pushed the character down faster: keep falling as asked
    else
      jumping.holdingJumpButton = false;  // a ceiling stopped the rise
  }

  const bool onGround = controller_->isGrounded() && groundNormal.y > 0.01f;
  if (grounded && !onGround) {
    grounded = false;
    if (movingPlatform.enabled && (movingPlatform.movementTransfer == MovementTransferOnJump::InitTransfer ||
                                   movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer)) {
      // The character walked off an edge. This must run before KeepPlatform, which zeroes
      // platformVelocity once no platform was hit.
      movement.frameVelocity = movingPlatform.platformVelocity;
      movement.velocity += movingPlatform.platformVelocity;
    }
  } else if (!grounded && onGround) {
    grounded = true;
    jumping.jumping = false;
    // After landing, the inherited velocity is dropped, as a platform underfoot now carries the
    // character by position.
    movement.frameVelocity = Vector3::zero;
  }
  KeepPlatform();
}
