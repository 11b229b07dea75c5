#pragma once
// Walks the player's character controller: the input direction becomes a velocity bounded by
// the forward, sideways and backwards speeds (an ellipse, widened by the sprint multiplier),
// reached at a limited acceleration, with gravity, jumps held for extra height, sliding on
// ground too steep to stand on and riding on moving platforms.
#include "engine/character/collision_flags.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

namespace engine {
class CharacterController;
class ControllerColliderHit;
class Transform;
}  // namespace engine

/// How a platform's motion carries over into a jump off it.
enum class MovementTransferOnJump { None = 0, InitTransfer = 1, PermaTransfer = 2, PermaLocked = 3 };

/// The motor's movement state of the last step.
struct CharacterMotorMovement {
  /// World velocity (metres per second) the motor keeps between steps.
  engine::Vector3 velocity;
  /// The velocity given by a moving platform under the character.
  engine::Vector3 frameVelocity;
  engine::CollisionFlags collisionFlags = engine::CollisionFlags::None;
  engine::Vector3 hitPoint;
  engine::Vector3 lastHitPoint = engine::Vector3(1e30f, 0, 0);
};

/// Jump settings and state.
struct CharacterMotorJumping {
  bool enabled = true;
  /// Height reached by a tap (metres).
  float baseHeight = 1;
  /// Height added while the jump is held.
  float extraHeight = 4.1f;
  /// How far a jump leans toward the ground normal, on walkable and on too-steep ground.
  float perpAmount = 0;
  float steepPerpAmount = 0.5f;

  bool jumping = false;
  bool holdingJumpButton = false;
  float lastStartTime = 0;
  float lastButtonDownTime = -100;
  engine::Vector3 jumpDir = engine::Vector3::up;
  void Describe(engine::Fields& f);
};

/// Riding on a moving platform.
struct CharacterMotorMovingPlatform {
  bool enabled = true;
  MovementTransferOnJump movementTransfer = MovementTransferOnJump::PermaTransfer;

  engine::Ref<engine::Transform> hitPlatform;
  engine::Ref<engine::Transform> activePlatform;
  engine::Vector3 activeLocalPoint;
  engine::Vector3 activeGlobalPoint;
  engine::Quaternion activeLocalRotation;
  engine::Quaternion activeGlobalRotation;
  engine::Vector3 platformVelocity;
  bool newPlatform = false;
  void Describe(engine::Fields& f);
};

/// Sliding down ground too steep to stand on.
struct CharacterMotorSliding {
  bool enabled = true;
  /// Metres per second of the slide.
  float slidingSpeed = 15;
  /// Share of the slide the input steers sideways and changes in speed.
  float sidewaysControl = 1;
  float speedControl = 0.4f;
  void Describe(engine::Fields& f);
};

class CharacterMotor final : public engine::Behaviour {
 public:
  /// Whether the input moves and jumps the character.
  bool canControl = true;
  /// Steps with the physics steps (else with the frames).
  bool useFixedUpdate = true;
  /// The sprint multiplier (1 when walking).
  float boostMults = 1;

  float maxForwardSpeed = 10;
  float maxSidewaysSpeed = 10;
  float maxBackwardsSpeed = 10;
  /// Speed factor by the slope angle of the movement (degrees; negative downhill).
  engine::AnimationCurve slopeSpeedMultiplier;
  float maxGroundAcceleration = 30;
  float maxAirAcceleration = 20;
  float gravity = 10;
  float maxFallSpeed = 20;

  /// World direction of the wanted movement, length 0 to 1.
  engine::Vector3 inputMoveDirection;
  bool inputJump = false;

  CharacterMotorMovement movement;
  CharacterMotorJumping jumping;
  CharacterMotorMovingPlatform movingPlatform;
  CharacterMotorSliding sliding;

  bool grounded = true;
  engine::Vector3 groundNormal = engine::Vector3::up;
  engine::Vector3 lastGroundNormal;

  CharacterMotor();

  /// The greatest speed (metres per second) for a direction in the character's space; 0 for none.
  float MaxSpeedInDirection(const engine::Vector3& desiredMovementDirection) const;
  /// The vertical take-off speed of a jump to `targetJumpHeight`.
  float CalculateJumpVerticalSpeed(float targetJumpHeight) const;
  /// Whether the character stands on the ground (also while snapping down a step).
  bool IsGrounded() const { return grounded; }
  bool IsJumping() const { return jumping.jumping; }
  /// On ground too steep to stand on, with sliding enabled.
  bool IsSliding() const;
  /// Whether the ground under the character is steeper than its controller's slope limit.
  bool TooSteep() const;
  /// Replaces the velocity (placing the player after a car, a respawn); leaves the ground.
  void SetVelocity(const engine::Vector3& velocity);
  /// Moves the character by one step of `deltaTime` seconds (called by the physics step or the frame).
  void Step(float deltaTime);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// Starts at rest: no velocity, platform or jump carried over from before.
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

 private:
  engine::Vector3 ApplyInputVelocityChange(engine::Vector3 velocity, float dt);
  engine::Vector3 ApplyGravityAndJumping(engine::Vector3 velocity, float dt);
  engine::Vector3 GetDesiredHorizontalVelocity() const;
  engine::Vector3 AdjustGroundVelocityToNormal(const engine::Vector3& hVelocity, const engine::Vector3& normal) const;
  float MaxAcceleration(bool onGround) const { return onGround ? maxGroundAcceleration : maxAirAcceleration; }
  /// The ground normal the motor walks by, given the one the controller touched.
  engine::Vector3 GroundNormalUnderFeet(const engine::Vector3& touched) const;
  void MoveWithPlatform(float dt);
  void KeepPlatform();
  bool MoveWithPlatformActive() const;

  engine::Ref<engine::CharacterController> controller_;
  // The jump input of the last step, so that a press is told from a hold.
  bool lastInputJump_ = false;
};
