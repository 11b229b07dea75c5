#pragma once
// A car wheel on a child of the car's Rigidbody: a ray-cast suspension (spring, damper, target
// position), slip-based forward and sideways tyre friction, and the wheel's spin driven by motor
// and brake torque. Each fixed step, before the world steps, it casts down along the car's -up
// on the layers its own layer collides with (never its own car), and pushes the body.
// It is not a solid: nothing collides with it.
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint_spring.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/wheel_friction_curve.h"
#include "engine/physics/wheel_hit.h"

namespace engine {

class PhysicsWorld;

class WheelCollider : public Collider {
 public:
  /// The suspension's top (the wheel centre when fully compressed), in the object's space.
  Vector3 center;
  float radius = 0.5f;
  /// Kilograms; sets the wheel's spin inertia (a solid disc).
  float mass = 20.0f;
  /// Torque per radian per second that slows the wheel's spin.
  float wheelDampingRate = 0.25f;
  /// Travel of the wheel centre below `center`.
  float suspensionDistance = 0.3f;
  /// Height above the contact at which the wheel's forces act on the body.
  float forceAppPointDistance = 0.0f;
  JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  /// Newton metres; positive drives forwards.
  float motorTorque = 0;
  /// Newton metres; always opposes the spin.
  float brakeTorque = 0;
  /// Degrees about the car's up; positive turns right.
  float steerAngle = 0;
  /// Degrees of lean about the wheel's forward axis, applied to GetWorldPose.
  float camber = 0;

  /// Spin in revolutions per minute.
  float rpm() const { return angularVelocity_ * 9.5492966f; }
  bool isGrounded() const { return grounded_; }
  /// The last step's ground contact; false (and hit cleared) in the air.
  bool GetGroundHit(WheelHit& hit) const;
  /// Where the wheel is drawn: centre on the suspension, steered, cambered and spun.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  /// GetWorldPose's position alone.
  Vector3 WorldPosition() const;

  ColliderShape Shape() override;
  void Describe(Fields& f) override;

 private:
  friend class PhysicsWorld;
  /// Finds the ground and the suspension length (first pass of a step).
  // The suspension's ray this step (world space) and the layers it sees.
  void ProbeRay(const PhysicsWorld& world, Vector3& origin, Vector3& direction, float& reach, int& mask) const;
  // Takes this step's cast of that ray; hit is read only when grounded.
  void TakeProbe(const PhysicsWorld& world, bool grounded, const RaycastHit& hit);
  /// Suspension, tyre forces and spin (second pass); `sharing` = grounded wheels on this body.
  void ApplyForces(float dt, int sharing);
  void Spin(float dt);

  float angularVelocity_ = 0;  // radians per second
  float spinAngle_ = 0;        // degrees
  float extension_ = 0;
  bool grounded_ = false;
  WheelHit hit_;
  float goodRadius_ = 0.5f, goodSuspension_ = 0.3f, goodMass_ = 20.0f;
  float lastMotor_ = 0, lastBrake_ = 0, lastSteer_ = 0;
  Vector3 gravity_;  // what gravity adds to the body this step
};

}  // namespace engine
