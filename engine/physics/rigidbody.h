#pragma once
// A body moved by the physics world. Its colliders are those of its object and of the children
// that have no Rigidbody of their own. The body's origin is the object's origin; the centre of
// mass is a local offset from it. After every step the world writes the body's pose to the
// transform; a transform moved by game code teleports the body (keeping its velocity).
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"

namespace engine {

namespace detail {
struct BodyRecord;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Freeze flags, combinable with |.
enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

class Rigidbody : public Behaviour {
 public:
  // Settings; read by the world before every step. Bad values are logged and the last good one kept.
  float mass = 1.0f;
  /// Linear and angular drag: velocity loses drag × step of itself per step.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  /// Moved only by MovePosition/MoveRotation or its transform; pushes dynamic bodies.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  /// Kept for presentation; the headless world writes poses at the step's end either way.
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  /// Radians per second.
  float maxAngularVelocity = 7.0f;

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  /// Radians per second, world axes.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& angularVelocity);

  /// Centre of mass in the object's space; computed from the colliders until set.
  Vector3 CenterOfMass() const;
  void SetCenterOfMass(const Vector3& localCenter);
  void ResetCenterOfMass();
  Vector3 WorldCenterOfMass() const;
  /// Diagonal inertia in the object's axes; computed from the colliders and mass until set.
  Vector3 InertiaTensor() const;
  void SetInertiaTensor(const Vector3& inertia);
  void ResetInertiaTensor();

  /// The body's pose (its origin is the object's origin).
  Vector3 Position() const;
  Quaternion Rotation() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

  /// Moves the body to the pose during the next step (kinematic bodies get the velocity that
  /// takes them there, so they push what they meet).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  /// Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class WheelCollider;
  bool Ready() const;
  /// A force for this step that leaves a sleeping body asleep (wheels pushing a parked car).
  void ApplyQuietForce(const Vector3& force, const Vector3& position);
  /// The mass a push at a world point along a unit direction meets (translation and turning).
  float EffectiveMass(const Vector3& point, const Vector3& direction) const;
  detail::BodyRecord* record_ = nullptr;
  // Kept while the body is out of the world.
  Vector3 velocity_, angularVelocity_;
  Vector3 centerOfMass_, inertiaTensor_{1, 1, 1};
  bool centerOfMassSet_ = false, inertiaSet_ = false;
};

}  // namespace engine
