#pragma once
// An AI traffic car. It drives its own wheel colliders towards its current road graph point:
// engine, brake and steering values computed every frame; slowing for curves, for its speed
// limit, in front of a closed crosswalk point and for obstacles found by a short ray (backing off
// from very close ones); honking when hit; righting itself after lying on its side; letting
// pedestrians plan around it while it stands. It does not choose its way: whoever listens to
// onReachDestination gives it the next point.
#include <limits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collision;
class NavMeshObstacle;
class Rigidbody;
class Transform;
}  // namespace engine

class CityLifeSettings;
class TrafficCarWheel;
class TrafficPoint;

class TrafficCarV2 final : public engine::Behaviour {
 public:
  /// The driven axle.
  enum class DriveType { RWD = 0, AWD = 1, FWD = 2 };

  /// Transforms of the car model.
  struct CarConfig {
    engine::Ref<engine::Transform> wheelFL, wheelFR, wheelRL, wheelRR;
    engine::Ref<engine::Transform> chasis;
    /// Centre of mass.
    engine::Ref<engine::Transform> COM;
    void Describe(engine::Fields& f);
  };

  /// Metres: a target nearer than this is reached.
  static constexpr float REMAINING_DISTANCE_TRESHOLD = 2;
  /// Seconds on the side before the car rights itself.
  static constexpr float TIME_TO_RESET = 10;
  /// Seconds between obstacle rays.
  static constexpr float OBSTACLE_CHECK_TIME = 0.1f;
  /// Seconds of real time between horns.
  static constexpr float HORN_DELAY = 2;
  /// Editor drawing colour.
  static inline const engine::Color GIZMOS_COLOR{0.5f, 0.5f, 0, 0.5f};

  DriveType drive = DriveType::RWD;
  /// Speed limit, km/h; also the full-scale speed of the engine sound.
  float maxSpeed = 80;
  /// Motor torque per driven wheel without braking.
  float maxEngineTorque = 1000;
  /// Rate of torque change per second (doubled when torque falls).
  float acceleration = 0.5f;
  /// Brake torque per wheel at full braking.
  float maxBrakeTorque = 3000;
  /// Degrees.
  float maxSteerAngle = 35;
  /// Rate of steering change per second.
  float steeringSpeed = 10;
  CarConfig config;
  /// Look for obstacles at all.
  bool processObstacle = true;
  /// Length of the obstacle ray, metres.
  float obstacleDistance = 2;
  /// Nearer than this an obstacle counts as close, metres.
  float obstacleStopDistance = 1.5f;
  /// Where the car stops in front of a closed crosswalk point, metres.
  float crosswalkStopDistance = 4;
  engine::LayerMask obstacleMask{-1};
  engine::AudioClip* engineClip = nullptr;
  float maxEngineVolume = 1;
  float minEnginePitch = 0.6f;
  float maxEnginePitch = 1.2f;
  /// Layers whose contact makes the car honk.
  engine::LayerMask hornMask{-1};
  engine::AudioClip* hornClip = nullptr;
  float hornVolume = 1;

  /// Raised every frame while the target is nearer than 2 metres; its listener normally gives
  /// the next target at once.
  engine::Event<TrafficCarV2*, TrafficPoint*> onReachDestination;
  /// Raised at the start of every physics contact of any traffic car.
  static inline engine::WorldEvent<TrafficCarV2*, const engine::Collision&> onCollision;

  /// Drives to the point from now on; none stops the driving logic.
  void MoveToPoint(TrafficPoint* point);
  /// Forgets the target and the reach listeners; the car then computes no new driving values.
  /// The class-wide onCollision keeps its listeners: one parked car must not mute the others.
  void Reset();
  /// Leaves the car still: no body velocity, no control values or wheel torques, not reversing.
  /// The owner calls it on a reused copy before giving it a target.
  void StopMotion();

  TrafficPoint* TargetPoint() const { return target_.Get(); }
  /// Body speed in km/h; 0 without a body.
  float Speed() const;
  /// Speed / maxSpeed; 0 for a zero limit.
  float SpeedDot() const;
  float SteerAngle() const { return steerAngle_; }
  float EngineTorque() const { return engineTorque_; }
  float BrakeTorque() const { return brakeTorque_; }
  /// The car is reversing towards a target behind it.
  bool MovingBackward() const { return movingBackward_; }
  float DirectionDot() const { return directionDot_; }
  /// Braking share of this frame, 0 to 1.
  float BrakeDot() const { return brakeDot_; }
  bool HasCloseForwardObstacle() const { return hasCloseForwardObstacle_; }
  bool HasCloseBackwardObstacle() const { return hasCloseBackwardObstacle_; }
  /// Seconds spent on the side while slow.
  float ResetTimer() const { return resetTimer_; }
  /// The looped engine sound made at creation.
  engine::AudioSource* EngineSource() const { return source_.Get(); }
  engine::NavMeshObstacle* Obstacle() const { return obstacle_.Get(); }
  const std::vector<engine::Ref<TrafficCarWheel>>& Wheels() const { return wheels_; }
  /// The shared city settings.
  static CityLifeSettings* Settings();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine ObstacleRoutine();
  void CheckObstacle();
  void CopyPose();
  void Drive(float dt);
  void ApplyWheels();
  void Right(float dt);

  engine::Ref<TrafficPoint> target_;
  engine::Ref<engine::Rigidbody> rig_;
  engine::Ref<engine::Transform> self_;
  engine::Ref<engine::NavMeshObstacle> obstacle_;
  engine::Ref<engine::AudioSource> source_;
  std::vector<engine::Ref<TrafficCarWheel>> wheels_;

  engine::Vector3 obstacleCheckForwardPosition_, obstacleCheckBackwardPosition_;
  engine::Vector3 forward_, right_, selfEuler_, selfPosition_, direction_;
  float directionDot_ = 0;
  float brakeDot_ = 0;
  float currentEngineTorque_ = 0;
  float steerAngle_ = 0, engineTorque_ = 0, brakeTorque_ = 0;
  bool movingBackward_ = false;
  float resetTimer_ = 0;
  float remainingDistance_ = 0;
  // The first contact honks at once.
  float lastHornTime_ = std::numeric_limits<float>::lowest();
  bool hasCloseForwardObstacle_ = false, hasCloseBackwardObstacle_ = false;
  std::vector<engine::Vector3> forwardObstacles_;
  bool warnedNoSettings_ = false;
};
