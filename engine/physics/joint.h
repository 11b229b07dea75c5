#pragma once
// Base of the joints: ties this object's Rigidbody to `connectedBody` (or to the world when
// none) at `anchor`, through a Bullet constraint that the physics world keeps in step with the
// bodies. Each kind says how its constraint is made and what its settings do.
#include <limits>
#include <memory>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

class Joint : public Behaviour {
 public:
  Ref<Rigidbody> connectedBody;
  /// In this object's space.
  Vector3 anchor;
  /// The joint's main axis in this object's space.
  Vector3 axis{1, 0, 0};
  /// When set, connectedAnchor is taken from where the anchor is when the joint is made.
  bool autoConfigureConnectedAnchor = true;
  /// In the connected body's space (world space without a connected body).
  Vector3 connectedAnchor;
  /// Whether the two joined bodies still collide with each other.
  bool enableCollision = false;
  /// How heavy each side looks to this joint. Bullet's solver has no per-joint mass scaling, so
  /// these are kept (scene files and game code set them) but do not change the solution.
  float massScale = 1;
  float connectedMassScale = 1;
  /// Force (N) and torque (N m) past which the joint breaks: its constraint goes, the component is
  /// destroyed at the end of the frame and the object's behaviours get "OnJointBreak" (the force).
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Used by the physics world.
  /// The joint frame's axes in this object's space (x along `axis` unless a kind says otherwise).
  virtual Quaternion FrameRotation() const;
  virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) = 0;
  /// Pushes the current settings (limits, motors, drives) into the constraint; every step.
  /// True when they changed since the last call (the world then wakes the bodies).
  virtual bool ApplySettings(btTypedConstraint& constraint, float step) = 0;

 protected:
  /// A rotation whose x axis is `primary` and whose y axis is as close to `secondary` as it can be.
  static Quaternion Basis(const Vector3& primary, const Vector3& secondary);
  /// The live constraint, set by the physics world; null while the joint is not made.
  btTypedConstraint* constraint_ = nullptr;
  /// Set once it broke; it is never made again.
  bool broken_ = false;

 private:
  friend class PhysicsWorld;
};

}  // namespace engine
