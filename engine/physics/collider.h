#pragma once
// Base of every collider: the shape an object presents to the physics world. Without a
// Rigidbody in its parents a collider is static; with one it is part of that body.
// Colliders join the world when enabled and leave it when disabled or destroyed.
// Fields (isTrigger and each shape's own) are read at every step while a collider is new,
// moving or part of a body; a still static collider reads them only when it moves, so an edit
// to one at run time needs SettingsChanged() (or Physics::SyncTransforms()) to take effect.
#include "engine/math/bounds.h"
#include "engine/object/behaviour.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class PhysicMaterial;
class Rigidbody;
namespace detail {
struct ColliderRecord;
}

class Collider : public Behaviour {
 public:
  /// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes anything. Changed
  /// at run time on a static collider: call SettingsChanged().
  bool isTrigger = false;
  /// The surface; null uses PhysicMaterial::Default().
  PhysicMaterial* sharedMaterial = nullptr;

  /// The surface this collider uses (its shared material; never instanced).
  PhysicMaterial* material() const { return sharedMaterial; }
  /// The body this collider belongs to, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  /// The world-space box around the collider as of the last step; empty (at the object)
  /// while the collider is not in the world.
  Bounds bounds() const;

  /// The geometry in the collider's own space, after checking its settings (bad values are
  /// logged once and replaced by the last good ones).
  virtual ColliderShape Shape() = 0;

  /// Tells the physics world to read the fields again at the next step (a still static
  /// collider's fields are otherwise read only when it joins or moves). Until then the
  /// simulation and the queries both keep the collider as it was.
  void SettingsChanged();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  /// The nearest enabled Rigidbody on this object or above.
  Rigidbody* FindRigidbodyInParents() const;
  detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
