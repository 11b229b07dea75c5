#pragma once
// Drives a car without a player: steers along the navigation agent's path to the next waypoint
// (or a chased target), swerves round obstacles with two sweeping feeler rays, slows in brake
// zones and turns, backs up when stuck, and writes gas, brake and steering into the car's
// controller every physics step.
#include "driving/ai_drive_navigation.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

class Vexa_AIWaypointsContainer;
class Vexa_CarControllerV3;

class Vexa_AICarControllerV2 final : public engine::Behaviour {
 public:
  enum class AIType { FollowWaypoints = 0, ChasePlayer = 1 };
  static constexpr float RAYCAST_REPEAT_TIME = 0.25f;

  engine::Ref<Vexa_AIWaypointsContainer> waypointsContainer;
  int currentWaypoint = 0;
  engine::Ref<engine::Transform> targetChase;
  AIType _AIType = AIType::FollowWaypoints;
  engine::LayerMask obstacleLayers{engine::LayerMask::Everything};
  int forwardRayWidth = 20;
  int sideRayWidth = 10;
  float raySpeed = 1;
  /// The least gas in a turn.
  float inputInTurn = 0.9f;
  bool limitSpeed = false;
  /// km/h
  float maximumSpeed = 100;
  bool smoothedSteer = true;
  int lap = 0;
  int totalWaypointPassed = 0;
  int nextWaypointPassRadius = 40;
  bool ignoreWaypointNow = false;
  /// False leaves the car to other code while the navigation still runs.
  bool ControlCar = true;

  // State
  engine::Ref<Vexa_CarControllerV3> carController;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::Transform> self;
  engine::Ref<engine::Transform> navigatorTransform;
  bool raycasting = false;
  float resetTime = 0;
  float steerInput = 0;
  float gasInput = 0;
  float brakeInput = 0;
  float maximumSpeedInBrakeZone = 0;
  bool inBrakeZone = false;
  float steerInputOffset = 0;
  float rayAngleDot = 0;
  float dynamicRayWidth = 0;
  engine::Vector3 rayPosition;
  engine::Vector3 forward;
  engine::Vector3 up;

  engine::NavMeshAgent* navigator() const { return navigation_.Agent(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void FeelerRays();
  /// False (and this component disabled) when there is nowhere to go.
  bool Navigation();
  void FeedCar();
  void StuckHandling();
  void SyncBrakeZone();

  AIDriveNavigation navigation_;
};
