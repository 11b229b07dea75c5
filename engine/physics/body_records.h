#pragma once
// Private to engine/physics: what the physics world keeps per body and per collider, and the
// conversions between engine and Bullet math. Nothing outside this folder includes Bullet.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class Collider;
class Rigidbody;

namespace detail {

struct BodyRecord;

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

/// The user pointer of every Bullet object the world owns.
struct ObjectInfo {
  /// Wheel: a sphere at a wheel, kept out of the broadphase, tested against nearby triggers.
  enum class Kind { Body, Static, Trigger, Wheel };
  Kind kind = Kind::Static;
  /// The body itself (Body) or the body a trigger moves with; null for static colliders.
  BodyRecord* body = nullptr;
  /// Compound child index -> collider (Body), or the single collider.
  std::vector<Collider*> colliders;
  /// Bits of the colliders' layers, and the layers they collide with.
  int group = 1;
  int mask = -1;

  Collider* ColliderAt(int index) const {
    if (colliders.size() == 1) return colliders[0];
    if (index >= 0 && static_cast<size_t>(index) < colliders.size()) return colliders[static_cast<size_t>(index)];
    return colliders.empty() ? nullptr : colliders[0];
  }
};

/// The engine's record of a Bullet object, or null for one the world does not own.
inline ObjectInfo* InfoOf(const btCollisionObject* o) {
  return o ? static_cast<ObjectInfo*>(o->getUserPointer()) : nullptr;
}
/// The collider behind a Bullet object and a compound child index.
inline Collider* ColliderOf(const btCollisionObject* o, int index) {
  ObjectInfo* i = InfoOf(o);
  return i ? i->ColliderAt(index) : nullptr;
}

struct ColliderRecord {
  Collider* collider = nullptr;
  BodyRecord* owner = nullptr;
  bool trigger = false;
  bool wheel = false;
  /// The transform's parent when the owner was found; a new parent means a new owner search.
  const void* parent = nullptr;
  int layer = 0;
  // What was last built.
  ColliderShape shape;
  Vector3 scale;
  Vector3 localPosition;  // in the owner's frame (origin at the owner object's origin)
  Quaternion localRotation;
  std::uint64_t version = ~0ull;
  // Own Bullet object (static colliders and triggers).
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btTriangleMesh> mesh;
  ObjectInfo info;
  bool inWorld = false;
  /// In the broadphase only, not in Bullet's object list (static solids; see BuildOwnObject).
  bool proxyOnly = false;
  /// Checked at every step (bodies' colliders, triggers, wheels, and static colliders until the
  /// step after they joined or last moved); a settled static collider waits for its transform.
  bool awake = false;
  /// Settled, and so watched through the world's transform change list.
  bool watched = false;
  /// Slots in the world's collider list and (while awake) its awake list, so that a collider
  /// leaves both in O(1).
  int slot = -1;
  int awakeSlot = -1;
};

struct BodyRecord {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::vector<std::unique_ptr<btTriangleMesh>> childMeshes;
  ObjectInfo info;
  /// Attached solid colliders in compound order, and triggers and wheels that move with the body.
  std::vector<ColliderRecord*> colliders;
  std::vector<ColliderRecord*> triggers;
  /// The static triggers whose boxes meet a box around the body's wheels, found at epoch
  /// nearEpoch of the static triggers (any change to one makes a new epoch).
  std::vector<btCollisionObject*> nearTriggers;
  btVector3 nearLo{0, 0, 0}, nearHi{0, 0, 0};
  std::uint64_t nearEpoch = ~0ull;
  bool dirty = true;
  bool inWorld = false;
  std::uint64_t version = ~0ull;
  /// Parents above the body's object when the write-back order was last made.
  int depth = -1;
  // Settings as applied.
  float mass = 1, drag = -1, angularDrag = -1, dampStep = 0;
  bool useGravity = true, kinematic = false;
  int constraints = -1;
  Vector3 com;
  Vector3 inertia{1, 1, 1};
  // Velocities and centre of mass before the last step (relative contact velocities).
  Vector3 preVelocity, preAngular, preCom;
  // A kinematic MovePosition / MoveRotation target.
  bool hasTargetPosition = false, hasTargetRotation = false;
  Vector3 targetPosition;
  Quaternion targetRotation;
};

}  // namespace detail
}  // namespace engine
