#include "missions/race_car_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/prefab_pool.h"
#include "core/utilities.h"
#include "driving/engine_sound_base.h"
#include "engine/audio/audio_source.h"
#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/assets/prefab.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "missions/race_car_v2.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

namespace {

// A ratio whose divisor may be 0 (a car with no top speed or gear speed): 0, never NaN.
float SafeRatio(float value, float divisor) { return divisor > 0 && std::isfinite(value) ? value / divisor : 0.0f; }

// A float in int range, truncated; out of range or NaN saturates (NaN to 0).
int SaturatingInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483520.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Smooth through the keys (no overshoot between them), flat at the first key, held after the last.
engine::AnimationCurve TorqueCurve(std::vector<engine::Keyframe> keys) {
  // Keys at the same speed (a zero top speed) would divide by zero in the tangents: keep the first.
  std::vector<engine::Keyframe> kept;
  for (const engine::Keyframe& k : keys)
    if (kept.empty() || k.time > kept.back().time) kept.push_back(k);
  engine::AnimationCurve curve(std::move(kept));
  curve.AutoTangents();
  if (curve.length() > 0) curve.keys[0].inTangent = curve.keys[0].outTangent = 0;
  return curve;
}

}  // namespace

const GroundMaterialFrictions* RaceCarController::DefaultGroundFriction() {
  const engine::Ref<Vexa_GroundMaterials>& ground = Vexa_WheelCollider::GroundMaterials();
  return ground ? ground->DefaultFriction() : nullptr;
}

void RaceCarController::Awake() {
  rigid_ = GetComponent<engine::Rigidbody>();
  Refresh();
  navigation_.CreateNavigator(transform(), navigatorLocalPosition, areaMask, false);
  for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
    if (TZ::Global::Utilities::IsMaskContainsLayer(oldLayers, c->gameObject().Layer())) c->gameObject().SetLayer(targetLayer);
}

void RaceCarController::Start() {
  if (!carController) return;
  const GroundMaterialFrictions* ground = DefaultGroundFriction();
  for (const engine::Ref<Vexa_WheelCollider>& w : carController->allWheelColliders) {
    if (!w) continue;
    w->SetEnabled(false);
    if (ground) w->ApplyGrounFriction(*ground);
  }
}

void RaceCarController::OnEnable() {
  isChangingGear = false;
  changeGearTimer = 0;
  ListenTo(raceCar.Get());
  probe_ = StartRoutine(ObstacleProbe());
}

void RaceCarController::OnDisable() {
  ListenTo(nullptr);
  StopRoutine(probe_);
  navigation_.ClearBrakeZone();
  if (destroyedParticle_ && destroyedParticlePrefab) PrefabPool::Destroy(destroyedParticlePrefab, destroyedParticle_.Get(), 10);
  destroyedParticle_ = nullptr;
}

void RaceCarController::Refresh() {
  carController = GetComponent<Vexa_CarControllerV3>();
  currentHealth_ = health;
  destroyedRaised_ = false;
  if (!carController) return;
  Vexa_CarControllerV3& kit = *carController;
  maxSteerAngle = kit.steerAngle;
  engineTorque = kit.engineTorque;
  brakeTorque = kit.brakeTorque;
  gearsCount = kit.totalGears;
  kit.SoundsInitialize();
  engineSound = kit.engineSound;
  COM = kit.COM;
  wheels.clear();
  const engine::Ref<Vexa_WheelCollider>* order[] = {&kit.FrontLeftWheelCollider, &kit.FrontRightWheelCollider,
                                                    &kit.RearLeftWheelCollider, &kit.RearRightWheelCollider};
  for (int i = 0; i < 4; ++i) {
    Wheel w;
    w.kit = *order[i];
    if (w.kit) {
      w.collider = w.kit->wheelCollider ? w.kit->wheelCollider.Get() : w.kit->GetComponent<engine::WheelCollider>();
      w.model = w.kit->wheelModel;
    }
    w.front = i < 2;
    wheels.push_back(w);
  }
  currentTorque = engineTorque;
  if (wheels[0].collider && wheels[1].collider)
    navigatorLocalPosition = transform().InverseTransformPoint(
        (wheels[0].collider->transform().Position() + wheels[1].collider->transform().Position()) * 0.5f);
  if (COM && rigid_) {
    const Vector3 com = COM->Position();
    rigid_->SetCenterOfMass(transform().InverseTransformPoint({com.x, transform().Position().y, com.z}));
  }
  BuildGearTable();
  kit.SetEnabled(false);

  raceCar = GetComponent<RaceCarV2>();
  if (!raceCar) {
    auto& added = gameObject().AddComponent<RaceCarV2>();
    added.waypoints = waypoints;
    added.chaseTransform = chaseTarget;
    raceCar = &added;
  }
  if (listened_) ListenTo(raceCar.Get());  // enabled: follow the car's current progress component
  if (raceCar->type == RaceCarV2::Type::WAYPOINTS) {
    waypoints = raceCar->waypoints;
    aiType = AIType::FollowWaypoints;
  } else {
    chaseTarget = raceCar->chaseTransform;
    aiType = AIType::Chase;
    chaseBody_ = chaseTarget ? chaseTarget->GetComponent<engine::Rigidbody>() : nullptr;
    if (chaseTarget) targetPosition = chaseTarget->Position();
  }
  OnWaypointChanged(raceCar.Get(), raceCar->CurrentWaypoint());
}

void RaceCarController::BuildGearTable() {
  const int n = gearsCount > 0 ? gearsCount : 0;
  const float threshold = Mathf::Clamp01(carController ? carController->gearShiftingThreshold : 1.0f);
  engineTorqueCurves.clear();
  targetSpeedForGear.clear();
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i + 1) / static_cast<float>(n);
    const float e = static_cast<float>(i) / static_cast<float>(n);
    targetSpeedForGear.push_back(maxSpeed * threshold * t);
    if (i == 0) {
      const float top = targetSpeedForGear[0];
      engineTorqueCurves.push_back(TorqueCurve({{0, 2}, {top / 5, 2.5f}, {top, 0}}));
    } else {
      engineTorqueCurves.push_back(TorqueCurve({{0, Mathf::Lerp(1, 0.05f, t)},
                                                {0.75f * maxSpeed * e, Mathf::Lerp(1, 0.5f, e)},
                                                {1.25f * maxSpeed * t, 0.05f},
                                                {2 * maxSpeed * t, -3}}));
    }
  }
  if (currentGear_ >= n) currentGear_ = n > 0 ? n - 1 : 0;
}

void RaceCarController::ListenTo(RaceCarV2* car) {
  if (listened_.Get() == car) return;
  if (listened_) listened_->onWaypointChanged.Unsubscribe(this, &RaceCarController::OnWaypointChanged);
  listened_ = car;
  if (car) car->onWaypointChanged.Subscribe(this, &RaceCarController::OnWaypointChanged);
}

void RaceCarController::OnWaypointChanged(RaceCarV2* car, int waypoint) {
  (void)car;
  if (engine::Transform* w = AIDriveNavigation::WaypointAt(waypoints.Get(), waypoint)) targetPosition = w->Position();
}

float RaceCarController::CurrentSpeed() const { return rigid_ ? rigid_->Velocity().magnitude() * 3.6f : 0.0f; }
int RaceCarController::CurrentWaypoint() const { return raceCar ? raceCar->CurrentWaypoint() : 1; }
float RaceCarController::RemainingDistance() const { return raceCar ? raceCar->RemainingDistance() : 0.0f; }
float RaceCarController::CurrentSteerAngle() const { return SteerInput * maxSteerAngle; }

void RaceCarController::SetCurrentSteerAngle(float value) {
  // As the wheels read it: an angle to the right gives a negative input, so reading it back
  // gives the angle negated.
  SteerInput = Mathf::Lerp(1, -1, Mathf::InverseLerp(-maxSteerAngle, maxSteerAngle, value));
}

Vector3 RaceCarController::CurrentDirection() const {
  engine::NavMeshAgent* agent = navigation_.Agent();
  return agent && agent->IsActiveAndEnabled() && agent->HasPath() ? agent->Velocity() : targetDirection;
}

float RaceCarController::GetCurrentGearSpeed() const {
  return currentGear_ >= 0 && currentGear_ < static_cast<int>(targetSpeedForGear.size())
             ? targetSpeedForGear[static_cast<std::size_t>(currentGear_)]
             : 0.0f;
}

void RaceCarController::FixedUpdate() {
  UpdateTarget();
  UpdateInputs();
}

void RaceCarController::UpdateTarget() {
  if (aiType == AIType::Chase && chaseTarget) {
    targetPosition = chaseBody_ ? chaseBody_->Position() + chaseBody_->Velocity() * TARGET_INTERPOLATION_RAITO * Time::fixedDeltaTime()
                                : chaseTarget->Position();
  }
  const engine::Transform& self = transform();
  targetDirection = (targetPosition - self.Position()).normalized();
  Vector3 steering = targetDirection;
  if (!UseSimpleNavigation) {
    if (engine::NavMeshAgent* agent = navigation_.Agent()) {
      if (!agent->Enabled()) agent->SetEnabled(true);
      if (agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) {
        if (aiType == AIType::Chase && chaseTarget)
          agent->SetDestination(chaseTarget->Position());
        else if (aiType == AIType::FollowWaypoints)
          agent->SetDestination(targetPosition);
        else
          agent->ResetPath();
      }
    }
    steering = CurrentDirection();
  }
  directionDot = Vector3::Dot(steering, self.Forward());
  targetAngle = Vector3::Angle(steering, self.Right()) - 90;
}

void RaceCarController::UpdateInputs() {
  navigation_.PlaceNavigator(navigatorLocalPosition);
  if (IsDestroyed()) {
    BrakeInput = 1;
    GasInput = 0;
    HandbrakeInput = 0;
    return;
  }
  const float s = CurrentSpeed();
  const float d = directionDot;
  if (const Vexa_AIBrakeZone* zone = navigation_.CurrentBrakeZone()) {
    BrakeInput = s > zone->targetSpeed ? 1.0f : 0.0f;
    GasInput = 1 - BrakeInput;
  } else {
    GasInput = s > maxSpeed ? 0.0f : 1.0f;
    HandbrakeInput = 0;
    BrakeInput = 0;
    if (movingForward_) {
      if (s > 60) {
        if (d < 0.3f) BrakeInput = 1;
      } else if (s > 30) {
        if (d > -0.2f && d < 0.3f) {
          BrakeInput = 1;
          HandbrakeInput = 0;
        } else if (d <= -0.2f) {
          HandbrakeInput = 1;
          BrakeInput = 0;
        }
      } else if (d < -0.2f) {
        movingForward_ = false;
      }
    } else if (d > 0.4f) {
      movingForward_ = true;
    }
  }
  if (isChangingGear) GasInput = 0;

  const float m = maxSteerAngle;
  float a = LockSteering ? 0.0f : targetAngle;
  if (!LockSteering && d < -0.5f) a = targetAngle > 0 ? m : -m;
  SteerInput = Mathf::Lerp(1, -1, Mathf::InverseLerp(-m, m, a));

  const Vector3 forward = movingForward_ ? transform().Forward() : -transform().Forward();
  obstacleRayDirection = Quaternion::AngleAxis(SteerInput * m, Vector3::up) * forward * rayWidth;
}

void RaceCarController::Update() {
  if (!carController) return;
  Vexa_CarControllerV3& kit = *carController;
  const float dt = Time::deltaTime();
  if (isChangingGear) {
    changeGearTimer += dt;
    if (changeGearTimer >= kit.gearShiftingDelay) {
      changeGearTimer = 0;
      isChangingGear = false;
    }
  }
  if (engineSound) engineSound->ProcessSound(SafeRatio(CurrentSpeed(), GetCurrentGearSpeed()), GasInput);
  UpdateWheels();
  LimitSpeed();
  ShiftGears();
  MirrorKitController();
  StuckWatch();
}

void RaceCarController::UpdateWheels() {
  const float speed = CurrentSpeed();
  const GroundMaterialFrictions* ground = DefaultGroundFriction();
  const float grip = speed * (carController ? carController->downForce : 0.0f) * 0.001f;
  const float m = maxSteerAngle;
  const float scale = transform().LossyScale().y;
  const bool reversed = Reversed();
  const engine::AnimationCurve* curve =
      currentGear_ >= 0 && currentGear_ < static_cast<int>(engineTorqueCurves.size())
          ? &engineTorqueCurves[static_cast<std::size_t>(currentGear_)]
          : nullptr;
  for (Wheel& w : wheels) {
    engine::WheelCollider* c = w.collider.Get();
    if (!c) continue;
    if (ground) {  // without ground materials the wheels keep the grip they have
      c->forwardFriction.stiffness = ground->forwardStiffness + grip;
      c->sidewaysFriction.stiffness = ground->sidewaysStiffness + grip;
    }
    if (w.front) c->steerAngle = reversed ? -SteerInput * m : SteerInput * m;
    if (w.model) {
      Vector3 pos;
      Quaternion rot;
      c->GetWorldPose(pos, rot);
      w.model->SetPositionAndRotation(pos, rot);
    }
    float torque = 0;
    if (!NeutralGear && curve) {
      const float rimSpeed = c->rpm() * c->radius / 2.9f * scale;
      torque = curve->Evaluate(rimSpeed) * currentTorque * 0.5f * GasInput;
      if (!std::isfinite(torque)) torque = 0;
      if (reversed) torque = -torque;
    }
    c->motorTorque = torque;
    c->brakeTorque = w.front ? BrakeInput * 0.8f * brakeTorque : Mathf::Clamp01(BrakeInput + HandbrakeInput) * 1.2f;
  }
}

void RaceCarController::LimitSpeed() {
  if (!rigid_ || CurrentSpeed() <= maxSpeed) return;
  rigid_->SetVelocity(rigid_->Velocity().normalized() * (maxSpeed / 3.6f));
}

void RaceCarController::ShiftTo(int gear) {
  currentGear_ = gear;
  isChangingGear = true;
}

void RaceCarController::ShiftGears() {
  const float s = CurrentSpeed();
  if (s > GetCurrentGearSpeed() && currentGear_ < gearsCount - 1) ShiftTo(currentGear_ + 1);
  if (currentGear_ >= 1 && currentGear_ - 1 < static_cast<int>(targetSpeedForGear.size()) &&
      s < 0.8f * targetSpeedForGear[static_cast<std::size_t>(currentGear_ - 1)])
    ShiftTo(currentGear_ - 1);
}

void RaceCarController::MirrorKitController() {
  Vexa_CarControllerV3& kit = *carController;
  kit.gasInput = GasInput;
  kit.brakeInput = BrakeInput;
  kit.direction = movingForward_ ? 1 : -1;
  kit.lowBeamHeadLightsOn = headLightsOn;
  kit.highBeamHeadLightsOn = headLightsOn;
  Vexa_CarControllerV3::SetEngineRunning(kit, true);
}

void RaceCarController::StuckWatch() {
  float roll = transform().EulerAngles().z;
  if (roll > 180) roll -= 360;
  const bool rolled = Mathf::Abs(roll) > 80;
  const float s = CurrentSpeed();
  if (!((GasInput > 0.5f && s < SPEED_TRESHOLD_TO_RESET) || backToTrack_ || rolled)) {
    resetTimer = 0;
    return;
  }
  resetTimer += Time::deltaTime();
  if (rolled) {
    // A car on its side stands still, so the backing rules below would restart the count every
    // 2 s and it would never be righted: while rolled over only the roll counts.
    if (resetTimer > TIME_TO_RESET) {
      const Vector3 euler = transform().EulerAngles();
      transform().SetPositionAndRotation(transform().Position() + Vector3::up * 0.5f,
                                         Quaternion::Euler(euler.x, euler.y, 0));
      resetTimer = 0;
    }
    return;
  }
  if (backToTrack_ && resetTimer > 1) {
    backToTrack_ = false;
    resetTimer = 0;
  }
  if (s < SPEED_TRESHOLD_TO_RESET && resetTimer > TIME_TO_BACK_TO_TRACK) {
    backToTrack_ = true;
    resetTimer = 0;
  }
}

void RaceCarController::OnTriggerEnter(engine::Collider& other) { navigation_.EnterBrakeZone(other); }
void RaceCarController::OnTriggerExit(engine::Collider& other) { navigation_.ExitBrakeZone(other); }

void RaceCarController::OnCollisionEnter(const engine::Collision& collision) {
  if (!hittable || currentHealth_ <= 0) return;
  engine::Collider* other = collision.collider();
  if (!other || !TZ::Global::Utilities::IsMaskContainsLayer(collisionLayers, other->gameObject().Layer())) return;
  engine::Rigidbody* body = collision.rigidbody();
  if (!body) return;  // a contact with a static object does no damage
  const float v = collision.relativeVelocity().magnitude();
  if (v > MIN_COLLISION_VELOCITY) {
    const float ownMass = rigid_ ? rigid_->mass : 0.0f;
    const long long left = static_cast<long long>(currentHealth_) -
                           SaturatingInt(SafeRatio(v * HIT_VELOCITY_TO_HEALTH * body->mass, ownMass));
    currentHealth_ = static_cast<int>(std::max<long long>(left, std::numeric_limits<int>::min()));
  }
  onCollision.Raise(collision, this);
  if (currentHealth_ > 0 || destroyedRaised_) return;
  destroyedRaised_ = true;
  onDestroyed.Raise(this);
  if (destroyedParticlePos && destroyedParticlePrefab)
    destroyedParticle_ = PrefabPool::InstantiatePooledObj(destroyedParticlePrefab, destroyedParticlePos->Position(),
                                                          destroyedParticlePos->Rotation(), destroyedParticlePos.Get());
}

engine::Routine RaceCarController::ObstacleProbe() {
  for (;;) {
    const Vector3 origin = transform().TransformPoint(navigatorLocalPosition);
    engine::RaycastHit hit;
    hasObstacle = rayWidth > 0 &&
                  engine::Physics::Raycast(origin, obstacleRayDirection.normalized(), hit, rayWidth, obstacleLayers.value);
    if (hasObstacle) obstaclePosition = hit.point;
    co_await engine::Wait::Seconds(RAYCAST_REPEAT_TIME);
  }
}

void RaceCarController::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("headLightsOn", headLightsOn);
  f("NeutralGear", NeutralGear);
  f("aiType", aiType);
  f("waypoints", waypoints);
  f("chaseTarget", chaseTarget);
  f("areaMask", areaMask);
  f("obstacleLayers", obstacleLayers);
  f("rayWidth", rayWidth);
  f("oldLayers", oldLayers);
  f("targetLayer", targetLayer);
  f("hittable", hittable);
  f("health", health);
  f("collisionLayers", collisionLayers);
  f("destroyedParticlePos", destroyedParticlePos);
  f("destroyedParticlePrefab", destroyedParticlePrefab);
  f("UseSimpleNavigation", UseSimpleNavigation);
  f("maxSpeed", maxSpeed);
}
