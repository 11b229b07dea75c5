#pragma once
// The player's first-person body: Move turns a joystick direction into the motor's world input
// along the head's yaw (small deflections walk slowly), Aim drags the look target, and every
// frame the head eases toward the smoothed yaw and pitch (pitch held within ±80 degrees) while
// footsteps sound every 0.45 s of walking, faster when sprinting.
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class AudioClip;
class Camera;
class Transform;
}  // namespace engine

class CharacterMotor;

class FPSController final : public engine::Behaviour {
 public:
  /// The whole look state: smoothed yaw and pitch, their target and the last move direction.
  struct CameraState {
    /// Smoothed yaw (degrees).
    float rotationX = 0;
    /// Smoothed pitch (degrees).
    float rotationY = 0;
    /// The accumulated look target: x yaw, y pitch (degrees).
    engine::Vector2 mouseDirection;
    /// The last move direction given to Move.
    engine::Vector3 direction;
  };

  /// Seconds of walking between footsteps (at boost 1).
  static constexpr float STEP_TIME = 0.45f;

  /// The first-person camera; the first camera among the children when unset.
  engine::Ref<engine::Camera> FPSCamera;
  /// The head that pitches and yaws; without one the player object itself turns.
  engine::Ref<engine::Transform> FPSmain;
  std::vector<engine::AudioClip*> stepAudio;
  float stepVolume = 1;

  engine::Ref<CharacterMotor> motor;
  CameraState cameraState;
  engine::Quaternion originalRotation = engine::Quaternion::identity;
  float stepTimer = 0;
  /// The child "Step point" at the controller's feet where footsteps sound.
  engine::Ref<engine::Transform> stepPoint;

  /// The look sensitivity of the current world (1 until the settings screen sets it).
  static float AimSenstivity();
  static void SetAimSenstivity(float sensitivity);

  /// Sets the motor's movement input from a joystick direction (z forward, x right).
  void Move(const engine::Vector3& direction);
  /// Adds a look drag: mouseDirection += delta × AimSenstivity.
  void Aim(const engine::Vector2& delta);
  /// Holds (or releases) the motor's jump input.
  void Jump(bool jump);
  /// Sets the motor's sprint multiplier.
  void Boost(float boost);
  CameraState GetCameraState() const { return cameraState; }
  void SetCameraState(const CameraState& state) { cameraState = state; }
  /// Wraps by one turn below -360 or above 360, then clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void UpdateSteps(float dt);
};
