#pragma once
// The physics of one world: a Bullet dynamics world stepped once per fixed step (after the
// behaviours' FixedUpdate), then body poses written back to transforms and contacts reported.
// Runs are deterministic: the same insertions and the same steps give the same poses.
// Get it with world.GetSystem<PhysicsWorld>(); the Physics facade uses the current world's.
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/raycast_hit.h"
#include "engine/runtime/world_system.h"

class btConvexShape;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class WheelCollider;
class World;

class PhysicsWorld : public WorldSystem {
 public:
  /// Reads PhysicsSettings from the resources when present (layer names, collision matrix, gravity).
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  void FixedStep(float step) override;

  Vector3 Gravity() const;
  void SetGravity(const Vector3& gravity);
  /// Whether queries with QueryTriggerInteraction::UseGlobal report triggers.
  bool queriesHitTriggers = true;

  /// Layer collision matrix (symmetric).
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  /// The layers that collide with this one.
  int CollisionMask(int layer) const;

  // Queries see transforms as of the last step or SyncTransforms(); colliders added since are seen.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers, const Rigidbody* ignore = nullptr);
  /// Every collider the ray meets (the nearest hit on each), nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit, float maxDistance,
                  int layerMask, QueryTriggerInteraction triggers);
  /// A capsule between the centres of its end spheres, swept along direction (character moves).
  bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                   RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                   const Rigidbody* ignore = nullptr);
  std::vector<Collider*> OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius, int layerMask,
                                        QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask,
                                       QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                    int layerMask, QueryTriggerInteraction triggers);

  /// World-space triangles of the static, non-trigger box and mesh colliders on the masked layers
  /// (for navigation baking). Appends; indices refer to `vertices`. Each triangle is wound so that
  /// (v1 - v0) x (v2 - v0) points out of the solid. When triangleColliders is given, it gets the
  /// collider of each appended triangle (navigation areas come from the source's object).
  void CollectStaticGeometry(std::vector<Vector3>& vertices, std::vector<int>& triangles, int layerMask,
                             std::vector<const Collider*>* triangleColliders = nullptr) const;

  /// Applies transform moves and setting changes to the bodies now (done before every step, where
  /// a static collider is read again only when it moved, changed layer or reported a change).
  void SyncTransforms();
  /// A collider's settings changed: read them at the next step even if it is static and still.
  void ColliderChanged(Collider& collider);
  /// Fixed steps simulated so far.
  int StepCount() const;

  // Membership, called by the components from OnEnable / OnDisable.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddRigidbody(Rigidbody& body);
  void RemoveRigidbody(Rigidbody& body);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);

  struct Impl;

 private:
  bool Sweep(btConvexShape& shape, const Quaternion& rotation, const Vector3& origin, const Vector3& direction,
             RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
             const Rigidbody* ignore);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
