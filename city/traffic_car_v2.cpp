/*
 * Drives one traffic car by writing torque, brake and steering to its wheel colliders. Awake
 * collects the parts; then Update copies the pose, drives if there is a target, checks for a car
 * lying on its side and sets the engine sound. The obstacle ray runs apart from this, in a routine
 * that lives from OnEnable to OnDisable and leaves its hit in forwardObstacles_ for Drive to read.
 * Both sides work from the pose cached by CopyPose, so it must be fresh before either runs.
 */
#include "city/traffic_car_v2.h"

#include <cmath>

#include "city/city_life_settings.h"
#include "city/city_life_utility.h"
#include "city/traffic_car_wheel.h"
#include "city/traffic_point.h"
#include "core/global_audio_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"

namespace {

// A zero divisor gives ratio 0: the settings may hold zero limits and distances, never NaN.
float Ratio(float value, float of) { return of > 0 ? value / of : 0.0f; }

}  // namespace

void TrafficCarV2::CarConfig::Describe(engine::Fields& f) {
  f("wheelFL", wheelFL);
  f("wheelFR", wheelFR);
  f("wheelRL", wheelRL);
  f("wheelRR", wheelRR);
  f("chasis", chasis);
  f("COM", COM);
}

void TrafficCarV2::Describe(engine::Fields& f) {
  f("drive", drive);
  f("maxSpeed", maxSpeed);
  f("maxEngineTorque", maxEngineTorque);
  f("acceleration", acceleration);
  f("maxBrakeTorque", maxBrakeTorque);
  f("maxSteerAngle", maxSteerAngle);
  f("steeringSpeed", steeringSpeed);
  f("config", config);
  f("processObstacle", processObstacle);
  f("obstacleDistance", obstacleDistance);
  f("obstacleStopDistance", obstacleStopDistance);
  f("crosswalkStopDistance", crosswalkStopDistance);
  f("obstacleMask", obstacleMask);
  f("engineClip", engineClip);
  f("maxEngineVolume", maxEngineVolume);
  f("minEnginePitch", minEnginePitch);
  f("maxEnginePitch", maxEnginePitch);
  f("hornMask", hornMask);
  f("hornClip", hornClip);
  f("hornVolume", hornVolume);
}

CityLifeSettings* TrafficCarV2::Settings() { return CityLifeSettings::Instance(); }

float TrafficCarV2::Speed() const { return rig_ ? rig_->Velocity().magnitude() * 3.6f : 0.0f; }

float TrafficCarV2::SpeedDot() const { return Ratio(Speed(), maxSpeed); }

void TrafficCarV2::MoveToPoint(TrafficPoint* point) { target_.Reset(point); }

void TrafficCarV2::Reset() {
  target_.Reset();
  onReachDestination.Clear();
}

void TrafficCarV2::ResetMotion() {
  if (rig_) {
    rig_->SetVelocity({});
    rig_->SetAngularVelocity({});
  }
  steerAngle_ = engineTorque_ = brakeTorque_ = currentEngineTorque_ = brakeDot_ = 0;
  movingBackward_ = hasCloseForwardObstacle_ = hasCloseBackwardObstacle_ = false;
  resetTimer_ = 0;
  forwardObstacles_.clear();
  for (auto& wheel : wheels_) {
    if (!wheel || !wheel->wheelCollider) continue;
    wheel->wheelCollider->motorTorque = 0;
    wheel->wheelCollider->brakeTorque = 0;
    wheel->wheelCollider->steerAngle = 0;
  }
}

void TrafficCarV2::Awake() {
  self_.Reset(&transform());
  rig_.Reset(GetComponent<engine::Rigidbody>());
  obstacle_.Reset(GetComponentInChildren<engine::NavMeshObstacle>(true));
  wheels_.clear();
  for (TrafficCarWheel* wheel : GetComponentsInChildren<TrafficCarWheel>(true)) wheels_.emplace_back(wheel);

  // Driven axle: a wheel is front or rear by the config transform it sits on.
  const bool frontDriven = drive == DriveType::AWD || drive == DriveType::FWD;
  const bool rearDriven = drive == DriveType::RWD || drive == DriveType::AWD;
  // Matches either the wheel's own transform or its collider's, so config may point at the model
  // or the collider. An unset config entry matches nothing, and a wheel that matches none keeps
  // the applyTorque it came with.
  auto is = [](TrafficCarWheel& wheel, const engine::Ref<engine::Transform>& at) {
    if (!at) return false;
    return wheel.Transform() == at.Get() || (wheel.wheelCollider && &wheel.wheelCollider->transform() == at.Get());
  };
  for (auto& wheel : wheels_) {
    if (is(*wheel, config.wheelFL) || is(*wheel, config.wheelFR)) wheel->applyTorque = frontDriven;
    if (is(*wheel, config.wheelRL) || is(*wheel, config.wheelRR)) wheel->applyTorque = rearDriven;
  }

  if (rig_ && config.COM) rig_->SetCenterOfMass(self_->InverseTransformPoint(config.COM->Position()));

  // An obstacle already in the hierarchy, even an inactive one, is used as it is; the box is built
  // only without one.
  if (!obstacle_) {
    std::vector<engine::Renderer*> renderers = GetComponentsInChildren<engine::Renderer>(true);
    const engine::Bounds bounds = CityLifeUtility::CalculateBounds(renderers);
    engine::GameObject* holder = engine::GameObject::Create("Obstacle");
    holder->SetLayer(gameObject().Layer());
    holder->transform().SetParent(self_.Get(), false);
    engine::NavMeshObstacle& made = holder->AddComponent<engine::NavMeshObstacle>();
    made.shape = engine::NavMeshObstacleShape::Box;
    made.center = self_->InverseTransformPoint(bounds.center);
    made.size = bounds.extents;
    obstacle_.Reset(&made);
  }

  engine::AudioSource* source =
      GlobalAudioSystem::InstantiateSource(self_->Position(), self_.Get(), GlobalAudioSystemConfig::CAR_SOUND_GROUP());
  if (source) {
    source->loop = true;
    source->clip = engineClip;
    source->dopplerLevel = 0.5f;
    source->volume = 0;
    source->pitch = minEnginePitch;
    source->Play();
    source_.Reset(source);
  }
  CopyPose();
}

void TrafficCarV2::OnEnable() {
  // A reused copy may have been moved while inactive, so the pose is refreshed before the routine
  // casts a ray from it.
  CopyPose();
  StartRoutine(ObstacleRoutine());
  // Deactivation stopped the engine sound of a pooled copy; it sounds again on reuse.
  if (source_ && !source_->isPlaying()) source_->Play();
}

// OnEnable starts a new ray loop each time, so the old one must end here or loops would pile up.
void TrafficCarV2::OnDisable() { StopAllRoutines(); }

engine::Routine TrafficCarV2::ObstacleRoutine() {
  for (;;) {
    CheckObstacle();
    co_await engine::Wait::Seconds(OBSTACLE_CHECK_TIME);
  }
}

void TrafficCarV2::CheckObstacle() {
  // Cleared first, so a miss or a switched-off check leaves no old point. At most one hit is
  // stored; it stays until the next ray, while Drive measures its distance anew each frame.
  forwardObstacles_.clear();
  if (!processObstacle) return;
  const engine::Vector3 along = engine::Quaternion::AngleAxis(steerAngle_, engine::Vector3::up) * forward_;
  const engine::Vector3 origin = movingBackward_ ? obstacleCheckBackwardPosition_ : obstacleCheckForwardPosition_;
  const engine::Vector3 towards = movingBackward_ ? -along : along;
  engine::RaycastHit hit;
  // Points are trigger spheres on the road: never obstacles.
  if (engine::Physics::Raycast(origin, towards, hit, obstacleDistance, obstacleMask,
                               engine::QueryTriggerInteraction::Ignore))
    forwardObstacles_.push_back(hit.point);
}

void TrafficCarV2::CopyPose() {
  selfEuler_ = self_->EulerAngles();
  selfPosition_ = self_->Position();
  forward_ = self_->Forward();
  right_ = self_->Right();
  const engine::Vector3 lift = self_->Up() * 0.2f;
  auto probe = [&](const engine::Ref<engine::Transform>& a, const engine::Ref<engine::Transform>& b) {
    if (!a || !b) return selfPosition_ + lift;
    return (a->Position() + b->Position()) * 0.5f + lift;
  };
  obstacleCheckForwardPosition_ = probe(config.wheelFL, config.wheelFR);
  obstacleCheckBackwardPosition_ = probe(config.wheelRL, config.wheelRR);
}

void TrafficCarV2::Update() {
  const float dt = engine::Time::deltaTime();
  CopyPose();
  if (target_) Drive(dt);
  Right(dt);

  const float speed = Speed();
  // Pedestrians plan around a standing car, not around a moving one.
  if (obstacle_) obstacle_->carving = speed < 10;

  if (source_) {
    const float dot = Ratio(speed, maxSpeed);
    source_->pitch = engine::Mathf::Lerp(minEnginePitch, maxEnginePitch, dot);
    // The ratio is not capped here: at 90 km/h with a limit of 80 it is 1.125.
    source_->volume = maxEngineVolume * dot;
  }
}

void TrafficCarV2::Drive(float dt) {
  CityLifeSettings* settings = Settings();
  if (!settings) {
    if (!warnedNoSettings_) engine::Debug::LogWarning("Traffic car {0}: no city life settings, it does not drive", gameObject().Name());
    warnedNoSettings_ = true;
    return;
  }
  // Kept for the whole call: a listener of onReachDestination may change target_ below, and the
  // rest of this frame still works with the old point's distance and heading.
  TrafficPoint* target = target_.Get();
  direction_ = target->transform().Position() - selfPosition_;
  remainingDistance_ = direction_.magnitude();
  const engine::Vector3 heading = direction_.normalized();
  directionDot_ = engine::Vector3::Dot(heading, forward_);

  // Two thresholds keep the car from flickering between directions: it starts reversing below 0
  // and drives forwards again only above 0.3. At 0.1 it goes on with whichever it was doing.
  if (movingBackward_) {
    if (directionDot_ > 0.3f) movingBackward_ = false;
  } else if (directionDot_ < 0) {
    movingBackward_ = true;
  }

  const float speed = Speed();
  // A closed crosswalk starts to act at twice the stop distance: with 4 m, the curve is read at
  // nearly 2 just inside 8 m and at 0.5 at 2 m. This branch never raises onReachDestination, so
  // its listener cannot send the car on while it waits at red.
  if (target->IsCrosswalk && !target->IsCurrentCrosswalkPhase && remainingDistance_ < 2 * crosswalkStopDistance) {
    brakeDot_ = settings->brakeForceCurve.Evaluate(Ratio(remainingDistance_, crosswalkStopDistance));
  } else {
    if (remainingDistance_ < REMAINING_DISTANCE_TRESHOLD) onReachDestination.Raise(this, target);
    if (speed > maxSpeed)
      brakeDot_ = 0.75f;
    else if (speed > 5)
      brakeDot_ = settings->brakeForceAtStearing.Evaluate(Ratio(std::fabs(steerAngle_), maxSteerAngle));
    else
      brakeDot_ = 0;
  }

  if (processObstacle) {
    // A hit updates only the flag of the present direction; both clear when the ray finds nothing.
    if (forwardObstacles_.empty()) hasCloseForwardObstacle_ = hasCloseBackwardObstacle_ = false;
    for (const engine::Vector3& point : forwardObstacles_) {
      const float d = engine::Vector3::Distance(
          point, movingBackward_ ? obstacleCheckBackwardPosition_ : obstacleCheckForwardPosition_);
      if (movingBackward_) {
        hasCloseBackwardObstacle_ = d < obstacleStopDistance;
      } else {
        hasCloseForwardObstacle_ = d < obstacleStopDistance;
        // Beyond the stop distance a hit adds braking: 1.8 m with a stop distance of 1.5 reads the
        // curve at 1.2. Closer than that none is added, and ApplyWheels backs the car off instead.
        if (!hasCloseForwardObstacle_)
          brakeDot_ = engine::Mathf::Clamp01(brakeDot_ +
                                             settings->brakeForceCurve.Evaluate(Ratio(d, obstacleStopDistance)));
      }
    }
  }

  // A target on the car itself gives no way to steer: keep the wheels as they are.
  if (remainingDistance_ > 1e-5f) {
    // The angle to the right-hand axis is 90 straight ahead, so 90 - a is positive to the right: a
    // heading 60 degrees from right_ wants 30, and one fully to the right wants 90, clamped to
    // maxSteerAngle.
    const float a = engine::Vector3::Angle(right_, heading);
    const float wanted = engine::Mathf::Clamp(90 - a, -maxSteerAngle, maxSteerAngle);
    steerAngle_ = engine::Mathf::Lerp(steerAngle_, wanted, steeringSpeed * dt);
  }

  // Braking also lowers the torque aimed for: a share of 0.75 leaves 250 of 1000. The blend then
  // closes part of the gap each frame, 0.01 of it at 0.02 s and an acceleration of 0.5, or 0.02
  // when torque falls.
  currentEngineTorque_ = maxEngineTorque * (1 - brakeDot_);
  const float rate = currentEngineTorque_ >= engineTorque_ ? dt * acceleration : dt * 2 * acceleration;
  engineTorque_ = engine::Mathf::Lerp(engineTorque_, currentEngineTorque_, rate);
  brakeTorque_ = maxBrakeTorque * brakeDot_;
  ApplyWheels();
}

void TrafficCarV2::ApplyWheels() {
  // Something close in front makes the car back off even when the target is ahead; something close
  // behind a reversing car makes it pull forwards. With both flags set, the forward obstacle wins.
  const bool backwards = (movingBackward_ && !hasCloseBackwardObstacle_) || hasCloseForwardObstacle_;
  // Reversing towards a target needs the opposite wheel angle to swing the nose round to it;
  // backing off from an obstacle keeps the normal one.
  const bool normalSteering = !movingBackward_ || hasCloseForwardObstacle_;
  for (auto& wheel : wheels_) {
    // A wheel in the air is skipped and keeps its last torque and angle.
    if (!wheel || !wheel->IsGrounded()) continue;
    engine::WheelCollider& collider = *wheel->wheelCollider;
    if (wheel->applyTorque) collider.motorTorque = backwards ? -engineTorque_ : engineTorque_;
    collider.brakeTorque = brakeTorque_;
    if (wheel->applySteering) collider.steerAngle = normalSteering ? steerAngle_ : -steerAngle_;
  }
}

void TrafficCarV2::Right(float dt) {
  // Euler angles are read as 0 to 360, so 350 becomes -10 and both sides compare alike.
  float roll = selfEuler_.z;
  if (roll > 180) roll -= 360;
  // The time must be unbroken: one frame with less roll, or at 2 km/h or more, starts the count
  // again.
  if (std::fabs(roll) > 80 && Speed() < 2) {
    resetTimer_ += dt;
    if (resetTimer_ > TIME_TO_RESET) {
      self_->SetRotation(engine::Quaternion::Euler(0, selfEuler_.y, 0));
      resetTimer_ = 0;
    }
    return;
  }
  resetTimer_ = 0;
}

void TrafficCarV2::OnCollisionEnter(const engine::Collision& collision) {
  onCollision.Raise(this, collision);
  engine::GameObject* other = collision.gameObject();
  if (!other || !hornMask.Contains(other->Layer())) return;
  const float now = engine::Time::realtimeSinceStartup();
  // A contact within the delay does not move lastHornTime_, so steady bumping still honks again
  // once the delay has passed.
  if (now - lastHornTime_ <= HORN_DELAY) return;
  lastHornTime_ = now;
  GlobalAudioSystem::PlayClipAtPoint(hornClip, self_->Position(), hornVolume, nullptr, self_.Get(), 0);
}
