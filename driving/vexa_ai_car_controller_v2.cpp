/*
 * Turns the navigation agent's wishes, ray hits and brake zones into pedal and steering values.
 * Update places the navigator and sweeps the rays, leaving the result in steerInputOffset.
 * FixedUpdate then runs Navigation, which sets steerInput, gasInput and brakeInput, FeedCar, which
 * combines them with the offset and writes them to the car, and StuckHandling, which picks the
 * driving direction for the next step. Trigger callbacks keep the brake-zone state that Navigation
 * reads.
 */
#include "driving/vexa_ai_car_controller_v2.h"

#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

void Vexa_AICarControllerV2::Awake() {
  carController = GetComponent<Vexa_CarControllerV3>();
  rigid = GetComponent<engine::Rigidbody>();
  self = &transform();
  // A container set beforehand wins; the search is just for an unset one.
  if (!waypointsContainer) waypointsContainer = engine::FindObjectOfType<Vexa_AIWaypointsContainer>();
  navigation_.CreateNavigator(transform(), Vector3::zero, -1, true);
  navigatorTransform = navigation_.NavigatorTransform();
}

void Vexa_AICarControllerV2::Update() {
  const float speed = carController ? carController->speed : 0.0f;
  if (navigatorTransform && carController && carController->FrontLeftWheelCollider) {
    const Vector3 wheel = carController->FrontLeftWheelCollider->transform().LocalPosition();
    // Keeps the navigator on the car's centre line, level with the front axle, so the path is
    // judged from the car's nose.
    navigatorTransform->SetLocalPosition({0, wheel.y, wheel.z});
  }
  rayPosition = (navigatorTransform ? navigatorTransform->Position() : transform().Position()) + Vector3::up * 0.5f;
  forward = transform().Forward();
  up = transform().Up();
  // The sweep runs from 0 to 1 and then starts again at the sides.
  if (rayAngleDot > 1) rayAngleDot = 0;
  FeelerRays();
  // The sweep quickens with speed. With raySpeed 1 it takes about 2 s at a standstill and about 1
  // s from a speed of 50 upwards.
  rayAngleDot += Time::deltaTime() * Mathf::Lerp(raySpeed * 0.5f, raySpeed, speed / 50);
}

void Vexa_AICarControllerV2::FeelerRays() {
  steerInputOffset = 0;
  // Reach grows as the rays swing forward: with the default widths, 10 at the sides and 20
  // straight ahead.
  dynamicRayWidth = Mathf::Lerp(static_cast<float>(sideRayWidth), static_cast<float>(forwardRayWidth), rayAngleDot);
  // The rays sweep from the sides towards straight ahead; a near hit steers away harder.
  const Vector3 left = Quaternion::AngleAxis(Mathf::Lerp(-80, 3, rayAngleDot), up) * forward;
  const Vector3 right = Quaternion::AngleAxis(Mathf::Lerp(80, 3, rayAngleDot), up) * forward;
  engine::RaycastHit hit;
  // A hit on the left steers right, a hit on the right steers left. Halfway through the sweep, a
  // left hit at a quarter of the reach adds 0.75 * 0.5 = 0.375.
  if (engine::Physics::Raycast(rayPosition, left, hit, dynamicRayWidth, obstacleLayers.value))
    steerInputOffset += Mathf::Lerp(1, 0, hit.distance / dynamicRayWidth) * rayAngleDot;
  if (engine::Physics::Raycast(rayPosition, right, hit, dynamicRayWidth, obstacleLayers.value))
    steerInputOffset += Mathf::Lerp(-1, 0, hit.distance / dynamicRayWidth) * rayAngleDot;
}

void Vexa_AICarControllerV2::FixedUpdate() {
  if (!carController) return;
  // Written before the early returns, so the car's flag follows ControlCar even while the car
  // can't be controlled.
  carController->AIController = ControlCar;
  if (!carController->canControl) return;
  // Navigation comes before the ControlCar test, so waypoints and laps are still counted when
  // other code drives.
  if (!Navigation()) return;
  if (!ControlCar) return;
  FeedCar();
  StuckHandling();
}

bool Vexa_AICarControllerV2::Navigation() {
  const char* problem = nullptr;
  // The missing container is ruled out before Count() is called on it, and the waypoint code
  // further down depends on this check too.
  if (_AIType == AIType::FollowWaypoints && !waypointsContainer)
    problem = "Waypoints Container Couldn't Found!";
  else if (_AIType == AIType::FollowWaypoints && waypointsContainer->Count() == 0)
    problem = "Waypoints Container Doesn't Have Any Waypoints!";
  else if (_AIType == AIType::ChasePlayer && !targetChase)
    problem = "Target Chase Couldn't Found!";
  if (problem) {
    engine::Debug::LogWarning(problem);
    // Disabling the component also keeps the warning from coming back at each physics step.
    SetEnabled(false);
    return false;
  }
  engine::NavMeshAgent* agent = navigator();
  const Vector3 desired = agent ? transform().InverseTransformDirection(agent->DesiredVelocity()) : Vector3::zero;
  // The sideways part of the wanted velocity, in the car's own frame, becomes the steering: 0.4 to
  // the right gives 0.6, and from about 0.67 on it is full lock.
  const float s = Mathf::Clamp(desired.x * 1.5f, -1, 1);
  if (agent && agent->IsOnNavMesh()) {
    engine::Transform* target = _AIType == AIType::FollowWaypoints
                                    ? AIDriveNavigation::WaypointAt(waypointsContainer.Get(), currentWaypoint)
                                    : targetChase.Get();
    if (target) agent->SetDestination(target->Position());
  }
  const Vexa_CarControllerV3& car = *carController;
  const float speed = car.speed;
  // Backing up, the wheels must turn the other way to bring the nose round to the same side.
  if (car.direction != 1)
    steerInput = Mathf::Clamp(-s, -1, 1);
  else
    steerInput = ignoreWaypointNow ? 0.0f : s;

  // A zone whose target speed is 0 asks for a stop: full brake, no gas (and no division by 0).
  if (inBrakeZone && maximumSpeedInBrakeZone <= 0)
    brakeInput = 1;
  else if (inBrakeZone)
    brakeInput = Mathf::Lerp(0, 1, (speed - maximumSpeedInBrakeZone) / maximumSpeedInBrakeZone);
  else if (speed >= 25)
    brakeInput = Mathf::Lerp(0, 0.85f, Mathf::Abs(steerInput));
  else
    brakeInput = 0;

  // The agent's speed is a divisor below, so a missing agent or a speed of 0 counts as 1. Outside
  // zones, from a speed of 10 up, gas falls with the steering but not below inputInTurn: steering
  // 1 with agent speed 4 would give 0.75 and is raised to 0.9.
  const float agentSpeed = agent && agent->speed != 0 ? agent->speed : 1.0f;
  if (inBrakeZone && maximumSpeedInBrakeZone <= 0)
    gasInput = 0;
  else if (inBrakeZone)
    gasInput = car.changingGear ? 0.0f : Mathf::Lerp(1, 0, speed / maximumSpeedInBrakeZone);
  else if (speed >= 10 && !car.changingGear)
    gasInput = Mathf::Clamp(1 - Mathf::Abs(s / agentSpeed), inputInTurn, 1);
  else
    gasInput = car.changingGear ? 0.0f : 1.0f;

  if (_AIType == AIType::FollowWaypoints && agent && agent->HasPath() &&
      agent->RemainingDistance() < waypointsContainer->passDistance) {
    ++currentWaypoint;
    ++totalWaypointPassed;
    // Past the last waypoint the index returns to 0 and a lap is counted, whether or not the
    // container's path is closed.
    if (currentWaypoint >= waypointsContainer->Count()) {
      currentWaypoint = 0;
      ++lap;
    }
  }
  return true;
}

void Vexa_AICarControllerV2::FeedCar() {
  Vexa_CarControllerV3& car = *carController;
  const bool forwardGear = car.direction == 1;
  // The limiter bites in the last tenth before maximumSpeed. With a limit of 100, gas is whole up
  // to 90, halved at 95 and 0 at 100.
  car.gasInput = forwardGear ? gasInput * (limitSpeed ? Mathf::Clamp01(Mathf::Lerp(10, 0, car.speed / maximumSpeed)) : 1.0f)
                             : 0.0f;
  if (!forwardGear) steerInputOffset = -steerInputOffset;
  const float steer = steerInput + steerInputOffset;
  // Smoothing closes part of the gap per step: with a 0.02 s step, 0.4 of it.
  car.steerInput = smoothedSteer ? Mathf::Lerp(car.steerInput, steer, Time::deltaTime() * 20) : steer;
  // Reversing, the brake pedal drives the car backwards.
  car.brakeInput = forwardGear ? brakeInput : gasInput;
}

void Vexa_AICarControllerV2::StuckHandling() {
  Vexa_CarControllerV3& car = *carController;
  const float forwardVelocity = rigid ? transform().InverseTransformDirection(rigid->Velocity()).z : 0.0f;
  // The time adds up over slow spells and goes on counting while the car backs up slowly. It
  // returns to 0 in the last branch below.
  if (car.speed <= 5 && forwardVelocity < 1) resetTime += Time::deltaTime();
  if (resetTime >= 2) car.direction = -1;
  // Tested after the reversal above, so at 4 s the forward direction wins within the same call.
  // Reaching 20 in either direction also ends the manoeuvre.
  if (resetTime >= 4 || car.speed >= 20) {
    car.direction = 1;
    resetTime = 0;
  }
}

// The car's colliders each report the zone; the shared helper counts the car once.
void Vexa_AICarControllerV2::OnTriggerEnter(engine::Collider& other) {
  if (navigation_.EnterBrakeZone(other)) SyncBrakeZone();
}

void Vexa_AICarControllerV2::OnTriggerExit(engine::Collider& other) {
  if (navigation_.ExitBrakeZone(other)) SyncBrakeZone();
}

void Vexa_AICarControllerV2::SyncBrakeZone() {
  // The target speed is copied here, so a change to the zone shows up at the next sync. Without a
  // zone the speed becomes 0, which Navigation doesn't take for a stop because it tests
  // inBrakeZone first.
  const Vexa_AIBrakeZone* zone = navigation_.CurrentBrakeZone();
  inBrakeZone = zone != nullptr;
  maximumSpeedInBrakeZone = zone ? zone->targetSpeed : 0.0f;
}

void Vexa_AICarControllerV2::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("waypointsContainer", waypointsContainer);
  f("currentWaypoint", currentWaypoint);
  f("targetChase", targetChase);
  f("_AIType", _AIType);
  f("obstacleLayers", obstacleLayers);
  f("forwardRayWidth", forwardRayWidth);
  f("sideRayWidth", sideRayWidth);
  f("raySpeed", raySpeed);
  f("inputInTurn", inputInTurn);
  f("limitSpeed", limitSpeed);
  f("maximumSpeed", maximumSpeed);
  f("smoothedSteer", smoothedSteer);
  f("lap", lap);
  f("totalWaypointPassed", totalWaypointPassed);
  f("nextWaypointPassRadius", nextWaypointPassRadius);
  f("ignoreWaypointNow", ignoreWaypointNow);
  f("ControlCar", ControlCar);
}
