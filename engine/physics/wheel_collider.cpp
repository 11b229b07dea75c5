#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

namespace engine {
namespace {
// Below this speed slips are measured against it, so that a car at rest has finite slips.
constexpr float kSlipSpeedFloor = 0.1f;
// The most a bottomed-out wheel pushes, in multiples of its share of the car's weight.
constexpr float kMostStopWeights = 8.0f;

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

ColliderShape WheelCollider::Shape() {
  if (!(std::isfinite(radius) && radius > 0)) {
    Debug::LogError("WheelCollider on {0}: radius {1} must be above 0, using {2}", Name(), radius, goodRadius_);
    radius = goodRadius_;
  }
  if (!(std::isfinite(suspensionDistance) && suspensionDistance > 0)) {
    float fixed = std::isfinite(suspensionDistance) && suspensionDistance <= 0 ? 0.01f : goodSuspension_;
    Debug::LogError("WheelCollider on {0}: suspension distance {1} must be above 0, using {2}", Name(),
                    suspensionDistance, fixed);
    suspensionDistance = fixed;
  }
  if (!(std::isfinite(mass) && mass > 0)) {
    Debug::LogError("WheelCollider on {0}: mass {1} must be above 0, using {2}", Name(), mass, goodMass_);
    mass = goodMass_;
  }
  if (!(suspensionSpring.spring >= 0) || !(suspensionSpring.damper >= 0)) {
    Debug::LogError("WheelCollider on {0}: suspension spring {1} and damper {2} must be 0 or more; negative parts set to 0",
                    Name(), suspensionSpring.spring, suspensionSpring.damper);
    if (!(suspensionSpring.spring >= 0)) suspensionSpring.spring = 0;
    if (!(suspensionSpring.damper >= 0)) suspensionSpring.damper = 0;
  }
  suspensionSpring.targetPosition = Mathf::Clamp01(suspensionSpring.targetPosition);
  goodRadius_ = radius;
  goodSuspension_ = suspensionDistance;
  goodMass_ = mass;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Wheel;
  s.center = center;
  s.radius = radius;
  return s;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  hit = grounded_ ? hit_ : WheelHit{};
  return grounded_;
}

Vector3 WheelCollider::WorldPosition() const {
  const Transform& t = transform();
  return t.TransformPoint(center) - t.Up() * extension_;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = transform();
  position = WorldPosition();
  rotation = t.Rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up) * Quaternion::AngleAxis(camber, Vector3::forward) *
             Quaternion::AngleAxis(spinAngle_, Vector3::right);
}

void WheelCollider::ProbeRay(const PhysicsWorld& world, Vector3& origin, Vector3& direction, float& reach,
                             int& mask) const {
  const Transform& t = transform();
  direction = -t.Up();
  origin = t.TransformPoint(center);
  reach = suspensionDistance + radius;
  mask = world.CollisionMask(gameObject().Layer());
}

void WheelCollider::TakeProbe(const PhysicsWorld& world, bool grounded, const RaycastHit& h) {
  Rigidbody* rb = attachedRigidbody();
  gravity_ = rb && rb->useGravity ? world.Gravity() : Vector3::zero;
  grounded_ = grounded;
  if (!grounded_) {
    extension_ = suspensionDistance;
    hit_ = {};
    return;
  }
  extension_ = std::clamp(h.distance - radius, 0.0f, suspensionDistance);
  hit_ = {};
  hit_.collider = h.collider;
  hit_.point = h.point;
  hit_.normal = h.normal;
}

void WheelCollider::Spin(float dt) {
  float inertia = 0.5f * mass * radius * radius;
  angularVelocity_ += (motorTorque - wheelDampingRate * angularVelocity_) * dt / inertia;
  float brake = std::max(0.0f, brakeTorque) * dt / inertia;
  angularVelocity_ = std::fabs(angularVelocity_) <= brake ? 0.0f : angularVelocity_ - Sign(angularVelocity_) * brake;
  spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
}

void WheelCollider::ApplyForces(float dt, int sharing) {
  Rigidbody* rb = attachedRigidbody();
  if (!std::isfinite(motorTorque) || !std::isfinite(brakeTorque) || !std::isfinite(steerAngle)) {
    Debug::LogError("WheelCollider on {0}: motor {1}, brake {2} or steer {3} is not finite; set to 0", Name(),
                    motorTorque, brakeTorque, steerAngle);
    if (!std::isfinite(motorTorque)) motorTorque = 0;
    if (!std::isfinite(brakeTorque)) brakeTorque = 0;
    if (!std::isfinite(steerAngle)) steerAngle = 0;
  }
  if (!grounded_ || !rb || rb->isKinematic) {
    Spin(dt);
    return;
  }
  // A resting car stays asleep until someone drives, brakes or steers it differently.
  bool inputsChanged = motorTorque != lastMotor_ || brakeTorque != lastBrake_ || steerAngle != lastSteer_;
  lastMotor_ = motorTorque;
  lastBrake_ = brakeTorque;
  lastSteer_ = steerAngle;
  if (rb->IsSleeping()) {
    if (motorTorque == 0 && !inputsChanged) {
      angularVelocity_ = 0;
      return;
    }
    rb->WakeUp();
  }
  const Transform& t = transform();
  Vector3 up = t.Up();
  Vector3 mount = t.TransformPoint(center);
  Rigidbody* groundBody = hit_.collider ? hit_.collider->attachedRigidbody() : nullptr;
  auto groundVelocity = [&](const Vector3& p) { return groundBody ? groundBody->GetPointVelocity(p) : Vector3::zero; };

  float share = static_cast<float>(std::max(1, sharing));
  // Suspension: the spring pulls the wheel to its rest point; the damper resists compression speed.
  float restExtension = suspensionSpring.targetPosition * suspensionDistance;
  float compressionSpeed = -Vector3::Dot(rb->GetPointVelocity(mount) - groundVelocity(mount), up);
  float load = suspensionSpring.spring * (restExtension - extension_) + suspensionSpring.damper * compressionSpeed;
  load = std::max(0.0f, load);
  // Fully compressed, the suspension is solid: the tyre carries what the spring cannot, so a
  // heavy car on short travel rests on its wheels instead of sinking onto its body. Like a body
  // contact it only stops the fall (pushing the car back out makes it bounce and weave).
  // On another body (a car, a puppet moved by the network) the bodies' own contact does that: a
  // stop against a ground that moves on its own would turn its motion into a kick.
  float stop = 0;
  if (extension_ <= 0 && !groundBody) {
    // The grounded wheels lift the car together, each its share of the mass, but never more
    // than the body can take at this point, or a tilted car would be flung.
    float massUp = std::min(rb->mass / share, rb->EffectiveMass(mount, up));
    float fall = compressionSpeed - Vector3::Dot(gravity_, up) * dt;
    // A hard landing is caught over a few steps rather than by one kick.
    float most = kMostStopWeights * rb->mass * std::max(1.0f, gravity_.magnitude()) / share;
    stop = std::clamp(massUp * fall / dt - load, 0.0f, most);
  }

  Quaternion steer = Quaternion::AngleAxis(steerAngle, up);
  Vector3 n = hit_.normal;
  Vector3 forward = Vector3::ProjectOnPlane(steer * t.Forward(), n).normalized();
  if (forward == Vector3::zero) forward = Vector3::ProjectOnPlane(t.Up(), n).normalized();
  Vector3 side = Vector3::Cross(n, forward).normalized();
  Vector3 point = mount - up * (extension_ + radius) + up * forceAppPointDistance;

  Vector3 v = rb->GetPointVelocity(hit_.point) - groundVelocity(hit_.point);
  float vf = Vector3::Dot(v, forward);
  float vs = Vector3::Dot(v, side);
  float inertia = 0.5f * mass * radius * radius;

  // Spin from the motor and the bearing losses, then the brake; a brake that stops the wheel
  // holds it with what torque it has left.
  angularVelocity_ += (motorTorque - wheelDampingRate * angularVelocity_) * dt / inertia;
  float brakeStep = std::max(0.0f, brakeTorque) * dt / inertia;
  float holding = 0;  // brake torque left to hold a stopped wheel
  if (std::fabs(angularVelocity_) <= brakeStep) {
    holding = std::max(0.0f, brakeTorque) - std::fabs(angularVelocity_) * inertia / dt;
    angularVelocity_ = 0;
  } else {
    angularVelocity_ -= Sign(angularVelocity_) * brakeStep;
  }
  // The tyre: its force is what the curve gives at this slip, but never more than what makes
  // the tyre roll without slip this step (a held wheel does not give way).
  float slipSpeed = angularVelocity_ * radius - vf;
  float forwardSlip = -slipSpeed / std::max(std::fabs(vf), kSlipSpeedFloor);
  // Grip holds against what gravity adds this step too, so a braked car does not creep downhill.
  float vfNext = vf + Vector3::Dot(gravity_, forward) * dt;
  float vsNext = vs + Vector3::Dot(gravity_, side) * dt;
  float slipNext = angularVelocity_ * radius - vfNext;
  float massForward = rb->EffectiveMass(hit_.point, forward) / share;
  // One tyre patch: each curve is read at the combined slip (both slips measured against their
  // curve's extremum) and its share follows its own slip, so a locked or spinning wheel has little
  // grip left for cornering. Alone, each slip reads its own curve unchanged.
  float sidewaysSlip = std::atan2(vs, std::max(std::fabs(vf), kSlipSpeedFloor));
  float sx = forwardSlip / std::max(forwardFriction.extremumSlip, 1e-3f);
  float sy = sidewaysSlip / std::max(sidewaysFriction.extremumSlip, 1e-3f);
  float combined = std::sqrt(sx * sx + sy * sy);
  float grip = 0, sideGrip = 0;
  const float normal = load + stop;  // what the tyre carries, spring and stop together
  if (combined > 0) {
    grip = normal * forwardFriction.Evaluate(combined * forwardFriction.extremumSlip) * std::fabs(sx) / combined;
    sideGrip = normal * sidewaysFriction.Evaluate(combined * sidewaysFriction.extremumSlip) * std::fabs(sy) / combined;
  }
  bool held = angularVelocity_ == 0 && holding > 0;
  float wheelTerm = held ? 0.0f : radius * radius / inertia;
  float stick = std::fabs(slipNext) / (dt * (wheelTerm + 1.0f / massForward));
  float fForward = slipNext == 0 ? 0.0f : Sign(slipNext) * std::min(grip, stick);
  float massSide = rb->EffectiveMass(hit_.point, side) / share;
  float sideStick = std::fabs(vsNext) * massSide / dt;
  float fSide = vsNext == 0 ? 0.0f : -Sign(vsNext) * std::min(sideGrip, sideStick);

  float tyreTorque = fForward * radius;
  if (held) {
    // Only what the brake cannot hold turns the wheel.
    if (std::fabs(tyreTorque) > holding)
      angularVelocity_ -= (tyreTorque - Sign(tyreTorque) * holding) * dt / inertia;
  } else {
    angularVelocity_ -= tyreTorque * dt / inertia;
  }
  spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);

  Vector3 force = up * normal + forward * fForward + side * fSide;
  rb->ApplyQuietForce(force, point);
  if (groundBody && !groundBody->isKinematic) groundBody->ApplyQuietForce(-force, hit_.point);

  hit_.forwardDir = forward;
  hit_.sidewaysDir = side;
  hit_.force = normal;
  hit_.forwardSlip = forwardSlip;
  hit_.sidewaysSlip = sidewaysSlip;
}

void WheelCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("center", center);
  f("radius", radius);
  f("mass", mass);
  f("wheelDampingRate", wheelDampingRate);
  f("suspensionDistance", suspensionDistance);
  f("forceAppPointDistance", forceAppPointDistance);
  f("suspensionSpring", suspensionSpring);
  f("forwardFriction", forwardFriction);
  f("sidewaysFriction", sidewaysFriction);
  f("camber", camber);
}

}  // namespace engine
