#pragma once
// Drives an AI car in races and pursuits. It takes the kit controller's engine, brake, gear and
// steering values, switches the kit controller off (leaving it only to mirror the inputs for
// lights and sounds) and drives the four wheel colliders itself: it aims at the next waypoint of
// the car's RaceCarV2 or at a chased car with a lead on its motion, turns that into steering,
// gas, brake and handbrake by speed and angle rules, shifts through its own gear table, limits
// its speed, backs up when stuck, rights itself when rolled over and takes collision damage when
// hittable.
#include <vector>

#include "driving/ai_drive_navigation.h"
#include "driving/vexa_ground_materials.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"

namespace engine {
class Collision;
class GameObject;
class Prefab;
class Rigidbody;
class WheelCollider;
}  // namespace engine

class EngineSoundBase;
class RaceCarV2;
class Vexa_AIBrakeZone;
class Vexa_AIWaypointsContainer;
class Vexa_CarControllerV3;
class Vexa_WheelCollider;

class RaceCarController final : public engine::Behaviour {
 public:
  /// Health lost per m/s of impact speed (scaled by the mass ratio).
  static constexpr float HIT_VELOCITY_TO_HEALTH = 20;
  /// m/s: impacts at or below this speed do no damage.
  static constexpr float MIN_COLLISION_VELOCITY = 1;
  /// Seconds between obstacle probes.
  static constexpr float RAYCAST_REPEAT_TIME = 0.25f;
  /// Seconds a car must lie rolled over before it is set upright.
  static constexpr float TIME_TO_RESET = 5;
  /// Seconds a car must stand still with the gas pressed before it backs up.
  static constexpr float TIME_TO_BACK_TO_TRACK = 2;
  /// km/h below which the car counts as standing.
  static constexpr float SPEED_TRESHOLD_TO_RESET = 0.5f;
  /// Lead factor on a chased car's velocity.
  static constexpr float TARGET_INTERPOLATION_RAITO = 20;

  enum class AIType { FollowWaypoints = 0, Chase = 1 };

  /// One of the four driven wheels: the kit's wheel (switched off), its physics wheel and model.
  struct Wheel {
    engine::Ref<Vexa_WheelCollider> kit;
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Transform> model;
    bool front = false;
  };

  // Settings of the AI model.
  /// Low and high beams on.
  bool headLightsOn = false;
  /// No engine torque while true; races hold opponents in neutral until the start.
  bool NeutralGear = false;
  /// Set again by Refresh from the car's RaceCarV2.
  AIType aiType = AIType::FollowWaypoints;
  /// The circuit, taken from RaceCarV2 by Refresh.
  engine::Ref<Vexa_AIWaypointsContainer> waypoints;
  /// The chased object, taken from RaceCarV2 by Refresh.
  engine::Ref<engine::Transform> chaseTarget;
  /// Navigation areas the agent may use (-1: all).
  int areaMask = -1;
  /// Layers the obstacle probe hits.
  engine::LayerMask obstacleLayers{engine::LayerMask::Everything};
  /// Metres: length of the obstacle probe.
  float rayWidth = 10;
  /// At creation every collider of the car on one of oldLayers moves to targetLayer.
  engine::LayerMask oldLayers{0};
  int targetLayer = 0;
  /// Collisions cause damage.
  bool hittable = false;
  /// Full health.
  int health = 500;
  /// Layers whose contacts cause damage.
  engine::LayerMask collisionLayers{0};
  /// Where and what is spawned when the car is destroyed.
  engine::Ref<engine::Transform> destroyedParticlePos;
  engine::Prefab* destroyedParticlePrefab = nullptr;
  /// Steer straight at the target instead of along a navigation-mesh path.
  bool UseSimpleNavigation = false;
  /// km/h: top speed; also scales the gear table.
  float maxSpeed = 200;

  // Taken from the kit controller by Refresh.
  /// Degrees.
  float maxSteerAngle = 40;
  float engineTorque = 2000;
  float brakeTorque = 3000;
  int gearsCount = 5;
  engine::Ref<EngineSoundBase> engineSound;
  engine::Ref<engine::Transform> COM;
  /// Front left, front right, rear left, rear right.
  std::vector<Wheel> wheels;

  // Run-time state.
  /// 0..1
  float GasInput = 0;
  float BrakeInput = 0;
  float HandbrakeInput = 0;
  /// -1..1, positive steers right.
  float SteerInput = 0;
  /// Keep the wheels straight.
  bool LockSteering = false;
  engine::Ref<RaceCarV2> raceCar;
  engine::Ref<Vexa_CarControllerV3> carController;
  /// One torque curve per gear: speed (km/h) → torque factor.
  std::vector<engine::AnimationCurve> engineTorqueCurves;
  /// km/h per gear.
  std::vector<float> targetSpeedForGear;
  float currentTorque = 2000;
  engine::Vector3 targetPosition;
  engine::Vector3 targetDirection;
  /// The steering direction · the car's forward axis.
  float directionDot = 0;
  /// Degrees; negative when the target lies to the right.
  float targetAngle = 0;
  float resetTimer = 0;
  float changeGearTimer = 0;
  bool isChangingGear = false;
  /// The front-wheel midpoint, in the car's local space.
  engine::Vector3 navigatorLocalPosition;
  bool hasObstacle = false;
  engine::Vector3 obstaclePosition;
  engine::Vector3 obstacleRayDirection;

  /// Each contact with a collider on collisionLayers while hittable and alive.
  engine::Event<const engine::Collision&, RaceCarController*> onCollision;
  /// Once, when health drops to 0 or below.
  engine::Event<RaceCarController*> onDestroyed;

  /// (Re)reads everything from the kit controller and the car's RaceCarV2; call it after
  /// changing health, maxSpeed, the kit's engine torque or the RaceCarV2 target.
  void Refresh();

  float MaxSpeed() const { return maxSpeed; }
  void SetMaxSpeed(float value) { maxSpeed = value; }
  int CurrentHealth() const { return currentHealth_; }
  bool BackToTrack() const { return backToTrack_; }
  bool MovingForward() const { return movingForward_; }
  void SetMovingForward(bool value) { movingForward_ = value; }
  int CurrentGear() const { return currentGear_; }
  bool IsDestroyed() const { return hittable && currentHealth_ <= 0; }
  /// km/h: the rigid body's speed × 3.6.
  float CurrentSpeed() const;
  /// The car's RaceCarV2 values (1 and 0 without one).
  int CurrentWaypoint() const;
  float RemainingDistance() const;
  /// Degrees: SteerInput × maxSteerAngle; writing maps the angle back onto SteerInput.
  float CurrentSteerAngle() const;
  void SetCurrentSteerAngle(float value);
  /// The navigation agent's velocity while it has a path, else targetDirection.
  engine::Vector3 CurrentDirection() const;
  /// km/h: the gear table's speed of CurrentGear (0 outside the table).
  float GetCurrentGearSpeed() const;
  /// The navigation agent (null before creation).
  engine::NavMeshAgent* navigator() const { return navigation_.Agent(); }
  /// The brake zone the car is in, or null.
  Vexa_AIBrakeZone* currentBrakeZone() const { return navigation_.CurrentBrakeZone(); }

  /// The default ground friction of every driver of this world (the kit's first ground
  /// material), or null when the kit has none.
  static const GroundMaterialFrictions* DefaultGroundFriction();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void BuildGearTable();
  void OnWaypointChanged(RaceCarV2* car, int waypoint);
  void UpdateTarget();
  void UpdateInputs();
  void UpdateWheels();
  void LimitSpeed();
  void ShiftGears();
  void MirrorKitController();
  void StuckWatch();
  void ShiftTo(int gear);
  engine::Routine ObstacleProbe();

  engine::Ref<engine::Rigidbody> rigid_;
  engine::Ref<engine::Rigidbody> chaseBody_;
  AIDriveNavigation navigation_;
  int currentHealth_ = 500;
  bool backToTrack_ = false;
  bool movingForward_ = false;
  int currentGear_ = 0;
  bool destroyedRaised_ = false;
  engine::Ref<engine::GameObject> destroyedParticle_;
};
