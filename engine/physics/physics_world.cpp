#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/object/ref.h"
#include "engine/object/transform_change_list.h"
#include "engine/physics/body_records.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_materials.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/trigger_pairs.h"
#include "engine/physics/trigger_touch.h"
#include "engine/physics/pair_filter.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/query_callbacks.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_builder.h"
#include "engine/physics/wheel_collider.h"
#include "engine/runtime/world.h"

namespace engine {

using detail::AllRays;
using detail::BodyRecord;
using detail::ClosestRay;
using detail::ClosestSweep;
using detail::ColliderRecord;
using detail::FromBt;
using detail::InfoOf;
using detail::ObjectInfo;
using detail::OverlapCollector;
using detail::PairFilter;
using detail::QueryFilter;
using detail::ToBt;

namespace {

// Rays and sweeps longer than this are cut (float precision).
constexpr float kMaxQueryDistance = 100000.0f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Checks a ray query's input and aims its callback; false when there is nothing to cast.
template <class Callback>
bool StartRay(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance, Callback& cb,
              Vector3& dir, float& length) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    Debug::LogError("{0}: origin or direction is not finite; no hit", query);
    return false;
  }
  dir = direction.normalized();
  if (dir == Vector3::zero || maxDistance <= 0) return false;
  length = std::min(maxDistance, kMaxQueryDistance);
  cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  cb.rayFrom = ToBt(origin);
  cb.rayTo = ToBt(origin + dir * length);
  return true;
}
}  // namespace

struct JointRecord {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRecord* a = nullptr;
  BodyRecord* b = nullptr;  // null: the world
  Vector3 comA, comB;
  // The joint's set-up as built; any change rebuilds.
  Vector3 anchor, axis, connectedAnchor;
  Quaternion frame;
  bool autoConfigure = true, enableCollision = false;
  // What the solver applied last step, read to break the joint.
  btJointFeedback feedback;
  btVector3 anchorInA{0, 0, 0};
};

struct PhysicsWorld::Impl {
  World& world;
  btDefaultCollisionConfiguration config;
  detail::TriggerPairDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  int masks[32];
  int steps = 0;
  bool structureChanged = false;
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  /// The bodies in write-back order (see WriteBack); remade when a body joins or leaves or a
  /// body's depth in the hierarchy changes.
  std::vector<BodyRecord*> writeOrder;
  bool writeOrderStale = true;
  /// In joining order; a removed collider leaves a null slot until the list is compacted.
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  size_t colliderHoles = 0;
  /// The colliders Sync looks at (see ColliderRecord::awake), in waking order; a removed one
  /// leaves a null slot until the next step.
  std::vector<ColliderRecord*> awake;
  /// Settled static colliders' transforms report here when they change.
  TransformChangeList changes;
  std::vector<Transform*> changed;  // scratch for WakeChanged
  std::vector<WheelCollider*> wheels;
  // Scratch of RunWheels: the wheels casting this step, the objects near one car's rays.
  std::vector<std::pair<Rigidbody*, WheelCollider*>> probing;  // with their car, sorted by car
  std::vector<btCollisionObject*> near;
  // Bumped whenever a static trigger joins, leaves or moves: the wheels' caches of the static
  // triggers near them hold until then.
  std::uint64_t staticTriggerEpoch = 0;
  // Scratch of GatherWheelTriggers: triggers that move with bodies, and one car's candidates.
  std::vector<btCollisionObject*> movingTriggers, wheelCandidates;
  detail::ContactReporter contacts;
  std::unordered_map<const Rigidbody*, int> grounded;
  std::vector<std::unique_ptr<JointRecord>> joints;

  explicit Impl(World& w) : world(w) {
    for (int& m : masks) m = -1;
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setForceUpdateAllAabbs(false);
    gContactAddedCallback = &detail::CombineMaterials;
  }

  ~Impl() {
    // The change list lets go of the transforms it still watches when it goes (after this body);
    // a collider here may already be gone with its object, so none is touched.
    for (auto& j : joints) DropConstraint(*j);
    for (auto& b : bodies)
      if (b->inWorld) dynamics.removeRigidBody(b->body.get());
    for (auto& c : colliders)
      if (c) RemoveOwnObject(*c);
  }

  int LayerBit(int layer) const { return 1 << std::clamp(layer, 0, 31); }
  int MaskOf(int layer) const { return masks[std::clamp(layer, 0, 31)]; }

  // --- membership ---

  BodyRecord* OwnerFor(Collider& c) {
    Rigidbody* rb = c.FindRigidbodyInParents();
    return rb ? rb->record_ : nullptr;
  }

  void Wake(ColliderRecord& cr) {
    if (cr.awake) return;
    Unwatch(cr);
    cr.awake = true;
    cr.awakeSlot = static_cast<int>(awake.size());
    awake.push_back(&cr);
  }

  // Only settled colliders are watched: what is checked every step anyway adds nothing to the list.
  void Settle(ColliderRecord& cr) {
    cr.awake = false;
    cr.watched = true;
    changes.Watch(cr.collider->transform());
  }

  void Unwatch(ColliderRecord& cr) {
    if (!cr.watched) return;
    cr.watched = false;
    changes.Unwatch(cr.collider->transform());
  }

  // A static collider (solid or trigger) with nothing left to apply costs nothing until its
  // transform changes.
  static bool Settles(const ColliderRecord& cr) { return !cr.owner && !cr.wheel; }
  // A shared mesh can be edited without the collider knowing: its version is checked every step.
  static bool FollowsSharedMesh(const ColliderRecord& cr) {
    return cr.shape.kind == ColliderShape::Kind::Mesh && static_cast<MeshCollider*>(cr.collider)->SharedMesh();
  }

  void Attach(ColliderRecord& cr, BodyRecord* owner) {
    Wake(cr);
    cr.owner = owner;
    cr.parent = cr.collider->transform().Parent();
    cr.version = ~0ull;
    if (cr.wheel && !owner) return;
    if (owner && !cr.trigger && !cr.wheel) {
      owner->colliders.push_back(&cr);
      owner->dirty = true;
    } else {
      if (owner) owner->triggers.push_back(&cr);
      BuildOwnObject(cr);
    }
  }

  void Detach(ColliderRecord& cr) {
    if (cr.owner) {
      std::erase(cr.owner->colliders, &cr);
      std::erase(cr.owner->triggers, &cr);
      cr.owner->dirty = true;
    }
    RemoveOwnObject(cr);
    cr.owner = nullptr;
  }

  void RemoveOwnObject(ColliderRecord& cr) {
    if (cr.trigger && !cr.owner) ++staticTriggerEpoch;
    if (cr.inWorld && cr.proxyOnly)
      RemoveProxy(*cr.object);
    else if (cr.inWorld)
      dynamics.removeCollisionObject(cr.object.get());
    cr.inWorld = false;
    cr.proxyOnly = false;
    cr.object.reset();
    cr.btShape.reset();
    cr.mesh.reset();
  }

  // Keeps the list's order; compacts once half of it is holes, so removal stays O(1) amortised.
  void RemoveSlot(size_t slot) {
    colliders[slot].reset();
    if (++colliderHoles * 2 <= colliders.size()) return;
    std::erase(colliders, nullptr);
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->slot = static_cast<int>(i);
    colliderHoles = 0;
  }

  // --- shapes and poses ---

  // The collider's pose in its owner's frame (the owner object's origin and axes).
  void LocalPose(const Collider& c, const BodyRecord& owner, Vector3& pos, Quaternion& rot) {
    const Transform& ct = c.transform();
    const Transform& bt = owner.rb->transform();
    if (&ct == &bt) {
      pos = Vector3::zero;
      rot = Quaternion::identity;
      return;
    }
    Quaternion inv = Quaternion::Inverse(bt.Rotation());
    pos = inv * (ct.Position() - bt.Position());
    rot = Quaternion::Normalize(inv * ct.Rotation());
  }

  // The object's pose of a body (its origin, not its centre of mass).
  static void ObjectPose(const BodyRecord& r, Vector3& pos, Quaternion& rot) {
    const btTransform& t = r.body->getWorldTransform();
    rot = FromBt(t.getRotation());
    pos = FromBt(t.getOrigin()) - rot * r.com;
  }

  btTransform OwnObjectTransform(ColliderRecord& cr) {
    const Transform& t = cr.collider->transform();
    // A sensor turns with its car, not with the wheel it stands for.
    if (cr.wheel)
      return btTransform(ToBt(t.Rotation()), ToBt(static_cast<WheelCollider*>(cr.collider)->WorldPosition()));
    Vector3 center = Vector3::Scale(cr.shape.center, cr.scale);
    if (cr.owner && cr.owner->body) {
      Vector3 op;
      Quaternion orot;
      ObjectPose(*cr.owner, op, orot);
      Quaternion rot = orot * cr.localRotation;
      return btTransform(ToBt(rot), ToBt(op + orot * cr.localPosition + rot * center));
    }
    Quaternion rot = t.Rotation();
    return btTransform(ToBt(rot), ToBt(t.Position() + rot * center));
  }

  void BuildOwnObject(ColliderRecord& cr) {
    RemoveOwnObject(cr);
    Collider& c = *cr.collider;
    cr.shape = c.Shape();
    cr.scale = c.transform().LossyScale();
    cr.layer = c.gameObject().Layer();
    if (cr.owner) LocalPose(c, *cr.owner, cr.localPosition, cr.localRotation);
    cr.version = c.transform().Version();
    if (cr.wheel) {
      Vector3 a = cr.scale;
      cr.btShape = std::make_unique<btSphereShape>(cr.shape.radius *
                                                   std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)}));
    } else {
      cr.btShape = detail::BuildShape(cr.shape, cr.scale, cr.mesh, c.Name());
    }
    if (!cr.btShape) return;
    cr.object = std::make_unique<btCollisionObject>();
    cr.object->setCollisionShape(cr.btShape.get());
    cr.info.kind = cr.wheel     ? ObjectInfo::Kind::Wheel
                   : cr.trigger ? ObjectInfo::Kind::Trigger
                                : ObjectInfo::Kind::Static;
    cr.info.body = cr.owner;
    cr.info.colliders = {&c};
    cr.info.group = LayerBit(cr.layer);
    cr.info.mask = MaskOf(cr.layer);
    cr.object->setUserPointer(&cr.info);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (cr.trigger || cr.wheel) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (cr.owner) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      cr.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
      flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    cr.object->setCollisionFlags(flags);
    // Static solids sleep, as Bullet's own static bodies do. Static triggers stay awake to keep
    // sensing bodies that have fallen asleep inside them: the pair test asks for one awake side.
    // Neither is in Bullet's object list (below), so the step never refreshes their boxes;
    // MoveOwnObject does when they move.
    if (Settles(cr)) cr.object->setActivationState(cr.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    cr.object->setWorldTransform(OwnObjectTransform(cr));
    if (cr.trigger && !cr.owner) ++staticTriggerEpoch;
    // Wheel sensors stay out of the broadphase (hundreds of small moving proxies would slow
    // every ray); GatherWheelTriggers tests them against the triggers near their car.
    if (cr.wheel) return;
    if (Settles(cr)) {
      AddProxy(*cr.object);
      cr.proxyOnly = true;
    } else {
      dynamics.addCollisionObject(cr.object.get(), 1, -1);
    }
    cr.inWorld = true;
  }

  // Static colliders live in the broadphase only: pairs, rays, sweeps and overlap tests find them
  // there, and Bullet's per-step passes over its object list (boxes, islands, kinematic state)
  // never see them, so thousands of them cost nothing per step. Mirrors addCollisionObject.
  void AddProxy(btCollisionObject& o) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    o.setBroadphaseHandle(
        broadphase.createProxy(lo, hi, o.getCollisionShape()->getShapeType(), &o, 1, -1, &dispatcher));
    dynamics.updateSingleAabb(&o);  // with the contact margin the step would have added
  }

  void RemoveProxy(btCollisionObject& o) {
    if (btBroadphaseProxy* bp = o.getBroadphaseHandle()) {
      broadphase.getOverlappingPairCache()->cleanProxyFromPairs(bp, &dispatcher);
      broadphase.destroyProxy(bp, &dispatcher);
      o.setBroadphaseHandle(nullptr);
    }
  }

  // Whether an attached collider differs from what the body was built with (and records it).
  bool RefreshAttached(ColliderRecord& cr, const BodyRecord& owner) {
    Collider& c = *cr.collider;
    std::uint64_t v = c.transform().Version();
    ColliderShape s = c.Shape();
    int layer = c.gameObject().Layer();
    bool changed = !(s == cr.shape) || layer != cr.layer;
    if (v != cr.version || changed) {
      Vector3 scale = c.transform().LossyScale();
      Vector3 pos;
      Quaternion rot;
      LocalPose(c, owner, pos, rot);
      auto same = [](const Vector3& a, const Vector3& b) {
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
      };
      if (!same(scale, cr.scale) || !same(pos, cr.localPosition) || Quaternion::Dot(rot, cr.localRotation) < 0.9999999f)
        changed = true;
      if (changed) {
        cr.scale = scale;
        cr.localPosition = pos;
        cr.localRotation = rot;
      }
      cr.version = v;
    }
    cr.shape = s;
    cr.layer = layer;
    return changed;
  }

  // --- bodies ---

  bool ValidateSettings(Rigidbody& rb, BodyRecord& r) {
    if (!(std::isfinite(rb.mass) && rb.mass > 0)) {
      Debug::LogError("Rigidbody on {0}: mass {1} must be above 0, kept {2}", rb.Name(), rb.mass, r.mass);
      rb.mass = r.mass;
    }
    if (!(std::isfinite(rb.drag) && rb.drag >= 0)) {
      Debug::LogError("Rigidbody on {0}: drag {1} must be 0 or more, using 0", rb.Name(), rb.drag);
      rb.drag = 0;
    }
    if (!(std::isfinite(rb.angularDrag) && rb.angularDrag >= 0)) {
      Debug::LogError("Rigidbody on {0}: angular drag {1} must be 0 or more, using 0", rb.Name(), rb.angularDrag);
      rb.angularDrag = 0;
    }
    if (!(rb.maxAngularVelocity >= 0)) {
      Debug::LogError("Rigidbody on {0}: max angular velocity {1} must be 0 or more, using 7", rb.Name(),
                      rb.maxAngularVelocity);
      rb.maxAngularVelocity = 7;
    }
    return rb.mass != r.mass || rb.isKinematic != r.kinematic || rb.useGravity != r.useGravity ||
           static_cast<int>(rb.constraints) != r.constraints;
  }

  // Mass shares by volume, and the centre of mass, over the colliders that made a shape.
  void ComputeMassProperties(BodyRecord& r, const std::vector<ColliderRecord*>& list, std::vector<float>& childMass) {
    Rigidbody& rb = *r.rb;
    float total = 0;
    std::vector<float> vol;
    for (auto* cr : list) {
      vol.push_back(detail::ShapeVolume(cr->shape, cr->scale));
      total += vol.back();
    }
    childMass.assign(list.size(), 0.0f);
    Vector3 com;
    for (size_t i = 0; i < list.size(); ++i) {
      float share = total > 0 ? vol[i] / total : 1.0f / static_cast<float>(list.size());
      childMass[i] = rb.mass * share;
      auto* cr = list[i];
      com += (cr->localPosition + cr->localRotation * Vector3::Scale(cr->shape.center, cr->scale)) * share;
    }
    r.com = rb.centerOfMassSet_ ? rb.centerOfMass_ : com;
  }

  Vector3 ComputeInertia(BodyRecord& r, const std::vector<ColliderRecord*>& list, const std::vector<float>& childMass) {
    Rigidbody& rb = *r.rb;
    if (rb.inertiaSet_) return rb.inertiaTensor_;
    Vector3 inertia;
    for (size_t i = 0; i < list.size(); ++i) {
      auto* cr = list[i];
      btCollisionShape* shape = r.compound->getChildShape(static_cast<int>(i));
      btVector3 local(0, 0, 0);
      if (shape->isConvex()) shape->calculateLocalInertia(childMass[i], local);
      Vector3 axes[3] = {cr->localRotation * Vector3::right, cr->localRotation * Vector3::up,
                         cr->localRotation * Vector3::forward};
      Vector3 d = cr->localPosition + cr->localRotation * Vector3::Scale(cr->shape.center, cr->scale) - r.com;
      float m = childMass[i];
      for (int k = 0; k < 3; ++k) {
        float ik = local[k];
        inertia.x += axes[k].x * axes[k].x * ik;
        inertia.y += axes[k].y * axes[k].y * ik;
        inertia.z += axes[k].z * axes[k].z * ik;
      }
      inertia += Vector3(m * (d.y * d.y + d.z * d.z), m * (d.x * d.x + d.z * d.z), m * (d.x * d.x + d.y * d.y));
    }
    // A body with no solid colliders spins like a 1 m ball.
    float fallback = 0.1f * rb.mass;
    if (inertia.x <= 0) inertia.x = fallback;
    if (inertia.y <= 0) inertia.y = fallback;
    if (inertia.z <= 0) inertia.z = fallback;
    return inertia;
  }

  void RebuildBody(BodyRecord& r) {
    Rigidbody& rb = *r.rb;
    btRigidBody& body = *r.body;
    btVector3 vel = body.getLinearVelocity(), ang = body.getAngularVelocity();
    if (r.inWorld) dynamics.removeRigidBody(&body);
    r.inWorld = false;
    if (!(std::isfinite(rb.mass) && rb.mass > 0)) rb.mass = r.mass;

    for (auto* cr : r.colliders) RefreshAttached(*cr, r);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<ColliderRecord*> built;
    for (auto* cr : r.colliders) {
      std::unique_ptr<btTriangleMesh> mesh;
      auto shape = detail::BuildShape(cr->shape, cr->scale, mesh, cr->collider->Name());
      if (!shape) continue;
      shapes.push_back(std::move(shape));
      if (mesh) meshes.push_back(std::move(mesh));
      built.push_back(cr);
    }
    std::vector<float> childMass;
    ComputeMassProperties(r, built, childMass);

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(built.size()));
    r.info.colliders.clear();
    int group = 0, mask = 0;
    for (size_t i = 0; i < built.size(); ++i) {
      auto* cr = built[i];
      Vector3 p = cr->localPosition + cr->localRotation * Vector3::Scale(cr->shape.center, cr->scale) - r.com;
      compound->addChildShape(btTransform(ToBt(cr->localRotation), ToBt(p)), shapes[i].get());
      r.info.colliders.push_back(cr->collider);
      group |= LayerBit(cr->layer);
      mask |= MaskOf(cr->layer);
    }
    if (built.empty()) {
      group = LayerBit(rb.gameObject().Layer());
      mask = MaskOf(rb.gameObject().Layer());
    }
    body.setCollisionShape(compound.get());
    r.compound = std::move(compound);
    r.childShapes = std::move(shapes);
    r.childMeshes = std::move(meshes);
    r.inertia = ComputeInertia(r, built, childMass);
    r.info.kind = ObjectInfo::Kind::Body;
    r.info.body = &r;
    r.info.group = group;
    r.info.mask = mask;

    r.mass = rb.mass;
    r.kinematic = rb.isKinematic;
    r.useGravity = rb.useGravity;
    r.constraints = static_cast<int>(rb.constraints);

    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (r.kinematic) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      body.setCollisionFlags(flags);
      body.setMassProps(0, btVector3(0, 0, 0));
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
      body.setCollisionFlags(flags);
      body.setMassProps(r.mass, ToBt(r.inertia));
      body.forceActivationState(ACTIVE_TAG);
    }
    int bflags = body.getFlags();
    body.setFlags(r.useGravity ? bflags & ~BT_DISABLE_WORLD_GRAVITY : bflags | BT_DISABLE_WORLD_GRAVITY);
    auto freeze = [&](RigidbodyConstraints f) { return HasFlag(rb.constraints, f) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(freeze(RigidbodyConstraints::FreezePositionX),
                                   freeze(RigidbodyConstraints::FreezePositionY),
                                   freeze(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(freeze(RigidbodyConstraints::FreezeRotationX),
                                    freeze(RigidbodyConstraints::FreezeRotationY),
                                    freeze(RigidbodyConstraints::FreezeRotationZ)));
    SetBodyPoseFromTransform(r);
    body.updateInertiaTensor();
    dynamics.addRigidBody(&body, 1, -1);
    if (!r.useGravity) body.setGravity(btVector3(0, 0, 0));
    r.inWorld = true;
    if (!r.kinematic) {
      body.setLinearVelocity(vel);
      body.setAngularVelocity(ang);
    }
    r.dirty = false;
    for (auto* cr : r.triggers) MoveOwnObject(*cr);
  }

  void SetBodyPoseFromTransform(BodyRecord& r) {
    const Transform& t = r.rb->transform();
    Quaternion rot = t.Rotation();
    btTransform bt(ToBt(rot), ToBt(t.Position() + rot * r.com));
    r.body->setCenterOfMassTransform(bt);
    r.version = t.Version();
  }

  void ApplyDamping(BodyRecord& r, float dt) {
    Rigidbody& rb = *r.rb;
    if (rb.drag == r.drag && rb.angularDrag == r.angularDrag && dt == r.dampStep) return;
    r.drag = rb.drag;
    r.angularDrag = rb.angularDrag;
    r.dampStep = dt;
    // Bullet scales velocity by (1 - d)^dt; the engine's drag scales it by (1 - drag * dt).
    auto convert = [dt](float drag) {
      float keep = std::max(0.0f, 1.0f - drag * dt);
      return dt > 0 ? 1.0f - std::pow(keep, 1.0f / dt) : 0.0f;
    };
    r.body->setDamping(convert(r.drag), convert(r.angularDrag));
  }

  void MoveOwnObject(ColliderRecord& cr) {
    if (!cr.object) return;
    if (cr.trigger && !cr.owner) ++staticTriggerEpoch;
    cr.object->setWorldTransform(OwnObjectTransform(cr));
    if (cr.inWorld) dynamics.updateSingleAabb(cr.object.get());
  }

  // The colliders on the transforms that changed since the last sync (or all of them) are
  // checked again.
  void WakeChanged(bool all) {
    if (all) {
      for (auto& cp : colliders)
        if (cp) Wake(*cp);
      return;
    }
    if (changes.Empty()) return;
    changes.Take(changed);
    for (Transform* t : changed)
      for (Collider* c : t->gameObject().GetComponents<Collider>())
        if (c->record_) Wake(*c->record_);
  }

  // Settings, shapes and transform moves since the last step reach Bullet. Static colliders are
  // visited only when they joined or moved since the last sync (or with everything).
  void Sync(float dt, bool everything = false) {
    structureChanged = false;
    WakeChanged(everything);
    // A collider that became or stopped being a trigger moves between its body and its own
    // object; one moved to another parent may belong to another body now.
    for (size_t i = 0; i < awake.size(); ++i) {  // Attach may wake more
      if (!awake[i]) continue;
      ColliderRecord& cr = *awake[i];
      bool flipped = !cr.wheel && cr.collider->isTrigger != cr.trigger;
      bool moved = cr.collider->transform().Parent() != cr.parent;
      if (!flipped && !moved) continue;
      BodyRecord* owner = moved ? OwnerFor(*cr.collider) : cr.owner;
      Detach(cr);
      cr.trigger = !cr.wheel && cr.collider->isTrigger;
      Attach(cr, owner);
    }
    for (auto& rp : bodies) {
      BodyRecord& r = *rp;
      Rigidbody& rb = *r.rb;
      // Any re-parenting here or above changes the version; physics' own moves do not.
      if (rb.transform().Version() != r.version && Depth(rb.transform()) != r.depth) writeOrderStale = true;
      if (ValidateSettings(rb, r)) r.dirty = true;
      if (!r.dirty)
        for (auto* cr : r.colliders)
          if (RefreshAttached(*cr, r)) r.dirty = true;
      if (r.dirty) {
        RebuildBody(r);
      } else if (rb.transform().Version() != r.version) {
        SetBodyPoseFromTransform(r);
        r.body->activate(true);
        for (auto* cr : r.triggers) MoveOwnObject(*cr);
        dynamics.updateSingleAabb(r.body.get());
      }
      if (dt > 0) ApplyDamping(r, dt);
    }
    for (ColliderRecord* cp : awake) {
      if (!cp) continue;
      ColliderRecord& cr = *cp;
      if (cr.wheel) {
        ColliderShape s = cr.collider->Shape();  // validates
        if (cr.owner && !(s == cr.shape)) BuildOwnObject(cr);
        continue;
      }
      if (cr.owner && !cr.trigger) continue;
      Collider& c = *cr.collider;
      std::uint64_t v = c.transform().Version();
      ColliderShape s = c.Shape();
      bool rebuild = !(s == cr.shape) || c.gameObject().Layer() != cr.layer;
      if (!rebuild && v != cr.version) {
        Vector3 scale = c.transform().LossyScale();
        if (!(ColliderShape::Same(scale, cr.scale))) rebuild = true;
        if (cr.owner) {
          Vector3 p;
          Quaternion q;
          LocalPose(c, *cr.owner, p, q);
          cr.localPosition = p;
          cr.localRotation = q;
        }
        cr.version = v;
        if (!rebuild) MoveOwnObject(cr);
      }
      if (rebuild) BuildOwnObject(cr);
    }
    // Static colliders settle at a step (not at a query's sync), so settings set after AddComponent
    // or a move, any time before the next step, are applied.
    if (dt > 0) {
      size_t kept = 0;
      for (ColliderRecord* cr : awake) {
        if (!cr) continue;
        if (Settles(*cr) && !FollowsSharedMesh(*cr)) {
          Settle(*cr);
          continue;
        }
        cr->awakeSlot = static_cast<int>(kept);
        awake[kept++] = cr;
      }
      awake.resize(kept);
    }
    SyncJoints(dt);
  }

  void ApplyTargets() {
    for (auto& rp : bodies) {
      BodyRecord& r = *rp;
      if (!r.hasTargetPosition && !r.hasTargetRotation) continue;
      btTransform t = r.body->getWorldTransform();
      Quaternion rot = r.hasTargetRotation ? r.targetRotation : FromBt(t.getRotation());
      Vector3 origin = r.hasTargetPosition ? r.targetPosition : FromBt(t.getOrigin()) - FromBt(t.getRotation()) * r.com;
      btTransform target(ToBt(rot), ToBt(origin + rot * r.com));
      if (r.kinematic)
        r.body->setWorldTransform(target);  // Bullet derives the velocity that gets it there
      else
        r.body->setCenterOfMassTransform(target);
      r.body->activate(true);
      r.hasTargetPosition = r.hasTargetRotation = false;
    }
  }

  void RunWheels(float dt, PhysicsWorld& self) {
    if (wheels.empty()) return;
    grounded.clear();
    probing.clear();
    for (WheelCollider* w : wheels) {
      // A parked car keeps its last contact until something wakes it.
      Rigidbody* rb = w->attachedRigidbody();
      bool parked = rb && rb->IsSleeping() && w->motorTorque == 0 && w->brakeTorque == w->lastBrake_ &&
                    w->steerAngle == w->lastSteer_;
      if (!parked) probing.emplace_back(rb, w);
    }
    // One car's wheels after another: the broadphase is walked once per car for all its rays.
    // Each ray's result does not depend on the others, so the grouping changes no result.
    std::stable_sort(probing.begin(), probing.end(),
                     [](const auto& a, const auto& b) { return std::less<Rigidbody*>()(a.first, b.first); });
    for (size_t i = 0; i < probing.size();) {
      size_t end = i + 1;
      Rigidbody* rb = probing[i].first;
      while (rb && end < probing.size() && probing[end].first == rb) ++end;
      ProbeWheels(self, i, end);
      i = end;
    }
    for (WheelCollider* w : wheels) {
      if (!w->isGrounded()) continue;
      if (Rigidbody* rb = w->attachedRigidbody()) ++grounded[rb];
    }
    for (WheelCollider* w : wheels) {
      Rigidbody* rb = w->attachedRigidbody();
      auto it = rb ? grounded.find(rb) : grounded.end();
      w->ApplyForces(dt, it == grounded.end() ? 1 : it->second);
    }
  }

  // Collects every broadphase object whose box meets a box.
  struct ObjectsNear : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*>* found = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
      found->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  };

  // The rays of probing[begin, end) (one car's wheels) against the objects near all of them.
  void ProbeWheels(PhysicsWorld& self, size_t begin, size_t end) {
    struct Ray {
      Vector3 origin, direction;
      float reach;
      int mask;
    };
    std::array<Ray, 16> rays;
    size_t n = std::min(end - begin, rays.size());
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    bool finite = true;
    for (size_t k = 0; k < n; ++k) {
      Ray& r = rays[k];
      probing[begin + k].second->ProbeRay(self, r.origin, r.direction, r.reach, r.mask);
      Vector3 tip = r.origin + r.direction.normalized() * std::min(r.reach, kMaxQueryDistance);
      finite = finite && Finite(r.origin) && Finite(tip);
      lo.setMin(ToBt(Vector3::Min(r.origin, tip)));
      hi.setMax(ToBt(Vector3::Max(r.origin, tip)));
    }
    near.clear();
    const std::vector<btCollisionObject*>* candidates = nullptr;
    if (finite && end - begin > 1 && n == end - begin) {
      ObjectsNear collect;
      collect.found = &near;
      broadphase.aabbTest(lo, hi, collect);
      candidates = &near;
    }
    for (size_t k = begin; k < end; ++k) {
      WheelCollider* w = probing[k].second;
      Vector3 origin, direction;
      float reach;
      int mask;
      if (k - begin < n) {
        const Ray& r = rays[k - begin];
        origin = r.origin, direction = r.direction, reach = r.reach, mask = r.mask;
      } else {
        w->ProbeRay(self, origin, direction, reach, mask);
      }
      RaycastHit h;
      bool hit = ClosestHit("Physics.Raycast", origin, direction, &h, reach, mask, QueryTriggerInteraction::Ignore,
                            self.queriesHitTriggers, w->attachedRigidbody(), candidates);
      w->TakeProbe(self, hit, h);
    }
  }

  // The closest hit of a ray: through the broadphase, or against the given objects only (a
  // superset of those the ray's bounds reach, as the broadphase would visit them).
  bool ClosestHit(const char* query, const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                  float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool globalTriggers,
                  const Rigidbody* ignore, const std::vector<btCollisionObject*>* candidates) {
    ClosestRay cb;
    Vector3 dir;
    float length = 0;
    if (!StartRay(query, origin, direction, maxDistance, cb, dir, length)) return false;
    BeforeQuery();
    cb.filter = Filter(layerMask, triggers, ignore, globalTriggers);
    if (!candidates) {
      dynamics.rayTest(cb.rayFrom, cb.rayTo, cb);
    } else {
      btVector3 lo = cb.rayFrom, hi = cb.rayFrom;
      lo.setMin(cb.rayTo);
      hi.setMax(cb.rayTo);
      btTransform from(btMatrix3x3::getIdentity(), cb.rayFrom), to(btMatrix3x3::getIdentity(), cb.rayTo);
      for (btCollisionObject* o : *candidates) {
        if (cb.m_closestHitFraction == btScalar(0)) break;
        btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        if (!proxy || !TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        if (cb.needsCollision(proxy))
          btCollisionWorld::rayTestSingle(from, to, o, o->getCollisionShape(), o->getWorldTransform(), cb);
      }
    }
    if (!cb.collider) return false;
    if (hit) {
      hit->collider = cb.collider;
      hit->distance = cb.m_closestHitFraction * length;
      hit->point = origin + dir * hit->distance;
      hit->normal = FromBt(cb.normal).normalized();
      hit->triangleIndex = cb.triangle;
    }
    return true;
  }

  static int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
  }

  // Bodies by depth in the hierarchy, parents first; equal depths keep their joining order.
  // Only depths decide, so the order holds until a body joins or leaves or a depth changes.
  const std::vector<BodyRecord*>& HierarchyOrder() {
    if (!writeOrderStale) return writeOrder;
    writeOrder.clear();
    for (auto& rp : bodies) {
      rp->depth = Depth(rp->rb->transform());
      writeOrder.push_back(rp.get());
    }
    std::stable_sort(writeOrder.begin(), writeOrder.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    writeOrderStale = false;
    return writeOrder;
  }

  // Within the float noise of the round trip to the library and back: a walker that its agent
  // placed and the step left alone, or a body at rest. Writing that pose would only dirty every
  // transform below the body for nothing.
  static bool SamePose(const Transform& t, const Vector3& pos, const Quaternion& rot) {
    constexpr float kPosition = 1e-5f, kRotation = 1e-6f;
    const Vector3 p = t.Position();
    const Quaternion q = t.Rotation();
    return std::fabs(p.x - pos.x) <= kPosition && std::fabs(p.y - pos.y) <= kPosition &&
           std::fabs(p.z - pos.z) <= kPosition && std::fabs(q.x - rot.x) <= kRotation &&
           std::fabs(q.y - rot.y) <= kRotation && std::fabs(q.z - rot.z) <= kRotation &&
           std::fabs(q.w - rot.w) <= kRotation;
  }

  // Parents are written before their children, so a body under a moving body (a towed trailer)
  // ends where its own simulation put it and not where its parent's move carried it.
  void WriteBack() {
    for (BodyRecord* rp : HierarchyOrder()) {
      BodyRecord& r = *rp;
      if (!r.inWorld) continue;
      btRigidBody& body = *r.body;
      if (!r.kinematic) {
        float maxAng = r.rb->maxAngularVelocity;
        btVector3 w = body.getAngularVelocity();
        float len = w.length();
        if (len > maxAng && len > 0) body.setAngularVelocity(w * (maxAng / len));
      }
      if (!body.isActive() && !r.kinematic) continue;
      Vector3 pos;
      Quaternion rot;
      ObjectPose(r, pos, rot);
      Transform& moved = r.rb->transform();
      if (!SamePose(moved, pos, rot)) moved.SetPositionAndRotation(pos, rot);
      // Its colliders moved with it and keep their pose on it: the next sync need not work it out
      // again unless something else moves them before then.
      for (auto* cr : r.colliders) cr->version = cr->collider->transform().Version();
    }
    // Versions after every write: a body under a moved parent is not a teleport. A body whose
    // transform did not change (asleep, nothing above it moved) leaves its triggers where they are.
    for (auto& rp : bodies) {
      const std::uint64_t version = rp->rb->transform().Version();
      if (version == rp->version) continue;
      rp->version = version;
      for (auto* cr : rp->triggers) MoveOwnObject(*cr);
    }
  }

  // --- contacts ---

  void ReportContacts() {
    auto now = detail::ContactReporter::FromManifolds(dispatcher);
    GatherWheelTriggers(now);
    contacts.Report(std::move(now));
  }

  // Collects the triggers (other than the car's own) whose broadphase boxes meet a box; with
  // staticOnly, only those that move with no body.
  struct TriggersNear : btBroadphaseAabbCallback {
    const BodyRecord* car = nullptr;
    bool staticOnly = false;
    btVector3 lo, hi;
    std::vector<btCollisionObject*>* found = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
      // The tree's boxes may be fattened; the proxy's own box decides, as it always has.
      if (!TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) return true;
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      ObjectInfo* info = InfoOf(o);
      if (info && info->kind == ObjectInfo::Kind::Trigger && info->body != car && !info->colliders.empty() &&
          (!staticOnly || !info->body))
        found->push_back(o);
      return true;
    }
  };

  static bool Meets(const btVector3& lo, const btVector3& hi, const btCollisionObject* o) {
    const btBroadphaseProxy* p = o->getBroadphaseHandle();
    return p && TestAabbAgainstAabb2(lo, hi, p->m_aabbMin, p->m_aabbMax);
  }

  // Wheels against the triggers whose boxes meet their car's wheels. Static triggers are looked
  // up once for a box 2 m wider than the wheels and kept until the wheels leave it or a static
  // trigger changes; the few triggers that move with bodies are checked directly (with many of
  // them, every car asks the broadphase each step). The cost follows the cars.
  void GatherWheelTriggers(std::map<detail::PairKey, detail::PairState>& now) {
    if (wheels.empty()) return;
    constexpr size_t kListedTriggers = 16;
    const btVector3 margin(2, 2, 2);
    movingTriggers.clear();
    for (auto& rp : bodies)
      for (auto* t : rp->triggers)
        if (!t->wheel && t->object && t->inWorld) movingTriggers.push_back(t->object.get());
    bool listed = movingTriggers.size() <= kListedTriggers;
    TriggersNear near;
    for (auto& rp : bodies) {
      BodyRecord& r = *rp;
      btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
      bool any = false;
      for (auto* w : r.triggers) {
        if (!w->wheel || !w->object) continue;
        btVector3 a, b;
        w->object->getCollisionShape()->getAabb(w->object->getWorldTransform(), a, b);
        lo.setMin(a);
        hi.setMax(b);
        any = true;
      }
      if (!any) continue;
      wheelCandidates.clear();
      near.car = &r;
      if (listed) {
        bool inside = lo.x() >= r.nearLo.x() && lo.y() >= r.nearLo.y() && lo.z() >= r.nearLo.z() &&
                      hi.x() <= r.nearHi.x() && hi.y() <= r.nearHi.y() && hi.z() <= r.nearHi.z();
        if (r.nearEpoch != staticTriggerEpoch || !inside) {
          r.nearLo = lo - margin;
          r.nearHi = hi + margin;
          r.nearEpoch = staticTriggerEpoch;
          r.nearTriggers.clear();
          near.staticOnly = true;
          near.lo = r.nearLo;
          near.hi = r.nearHi;
          near.found = &r.nearTriggers;
          broadphase.aabbTest(near.lo, near.hi, near);
        }
        for (btCollisionObject* t : r.nearTriggers)
          if (Meets(lo, hi, t)) wheelCandidates.push_back(t);
        for (btCollisionObject* t : movingTriggers)
          if (InfoOf(t)->body != &r && Meets(lo, hi, t)) wheelCandidates.push_back(t);
      } else {
        near.staticOnly = false;
        near.lo = lo;
        near.hi = hi;
        near.found = &wheelCandidates;
        broadphase.aabbTest(lo, hi, near);
      }
      for (btCollisionObject* t : wheelCandidates) {
        const ObjectInfo& ti = *InfoOf(t);
        for (auto* w : r.triggers) {
          if (!w->wheel || !w->object) continue;
          if (!(LayerBit(w->collider->gameObject().Layer()) & ti.mask) ||
              !(ti.group & MaskOf(w->collider->gameObject().Layer())))
            continue;
          if (!detail::Touching(dynamics, w->object.get(), t)) continue;
          detail::ContactReporter::AddOverlap(now, *w->collider, *ti.colliders[0]);
        }
      }
    }
  }

  // --- joints ---

  void DropConstraint(JointRecord& j) {
    if (!j.constraint) return;
    dynamics.removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.joint->constraint_ = nullptr;
    j.a = j.b = nullptr;
  }

  void BuildConstraint(JointRecord& j, float dt) {
    Joint& joint = *j.joint;
    Rigidbody* self = joint.GetComponent<Rigidbody>();
    Rigidbody* other = joint.connectedBody.Get();
    if (!self || !self->record_ || !self->record_->inWorld) return;
    if (other && (!other->record_ || !other->record_->inWorld)) return;
    if (other == self) {
      Debug::LogError("Joint on {0}: a body cannot be joined to itself", joint.Name());
      joint.connectedBody.Reset();
      return;
    }
    BodyRecord& a = *self->record_;
    BodyRecord* b = other ? other->record_ : nullptr;
    Vector3 pa;
    Quaternion qa;
    ObjectPose(a, pa, qa);
    Vector3 anchor = Vector3::Scale(joint.anchor, self->transform().LossyScale());
    Quaternion frameRot = Quaternion::Normalize(joint.FrameRotation());
    Vector3 worldAnchor = pa + qa * anchor;
    Quaternion worldRot = qa * frameRot;
    btTransform frameA(ToBt(frameRot), ToBt(anchor - a.com));
    btTransform frameB;
    if (b) {
      Vector3 pb;
      Quaternion qb;
      ObjectPose(*b, pb, qb);
      Quaternion inv = Quaternion::Inverse(qb);
      Vector3 local = joint.autoConfigureConnectedAnchor
                          ? inv * (worldAnchor - pb)
                          : Vector3::Scale(joint.connectedAnchor, other->transform().LossyScale());
      if (joint.autoConfigureConnectedAnchor) joint.connectedAnchor = local;
      frameB = btTransform(ToBt(Quaternion::Normalize(inv * worldRot)), ToBt(local - b->com));
    } else {
      Vector3 at = joint.autoConfigureConnectedAnchor ? worldAnchor : joint.connectedAnchor;
      if (joint.autoConfigureConnectedAnchor) joint.connectedAnchor = at;
      frameB = btTransform(ToBt(worldRot), ToBt(at));
    }
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    j.constraint = joint.CreateConstraint(*a.body, bodyB, frameA, frameB);
    if (!j.constraint) return;
    j.anchorInA = frameA.getOrigin();
    j.constraint->setJointFeedback(&j.feedback);
    joint.ApplySettings(*j.constraint, dt);
    dynamics.addConstraint(j.constraint.get(), !joint.enableCollision);
    joint.constraint_ = j.constraint.get();
    j.a = &a;
    j.b = b;
    j.comA = a.com;
    j.comB = b ? b->com : Vector3::zero;
    j.anchor = joint.anchor;
    j.axis = joint.axis;
    j.frame = joint.FrameRotation();
    j.autoConfigure = joint.autoConfigureConnectedAnchor;
    j.connectedAnchor = joint.connectedAnchor;
    j.enableCollision = joint.enableCollision;
    a.body->activate(true);
    if (b) b->body->activate(true);
  }

  void SyncJoints(float dt) {
    for (auto& jp : joints) {
      JointRecord& j = *jp;
      Joint& joint = *j.joint;
      Rigidbody* other = joint.connectedBody.Get();
      BodyRecord* wantB = other ? other->record_ : nullptr;
      Rigidbody* self = joint.GetComponent<Rigidbody>();
      BodyRecord* wantA = self ? self->record_ : nullptr;
      if (j.constraint &&
          (j.a != wantA || j.b != wantB || !ColliderShape::Same(j.comA, j.a->com) ||
           (j.b && !ColliderShape::Same(j.comB, j.b->com)) || !ColliderShape::Same(j.anchor, joint.anchor) ||
           !ColliderShape::Same(j.axis, joint.axis) || Quaternion::Dot(j.frame, joint.FrameRotation()) < 0.999999f ||
           j.autoConfigure != joint.autoConfigureConnectedAnchor || j.enableCollision != joint.enableCollision ||
           (!joint.autoConfigureConnectedAnchor && !ColliderShape::Same(j.connectedAnchor, joint.connectedAnchor))))
        DropConstraint(j);
      if (!j.constraint && !joint.broken_) BuildConstraint(j, dt > 0 ? dt : 0.02f);
      if (j.constraint && dt > 0 && joint.ApplySettings(*j.constraint, dt)) {
        j.a->body->activate(true);
        if (j.b) j.b->body->activate(true);
      }
    }
  }

  // Joints whose last step took more than they can hold; called right after the step.
  void BreakJoints() {
    std::vector<std::pair<Ref<Joint>, float>> broken;
    for (auto& jp : joints) {
      JointRecord& j = *jp;
      Joint& joint = *j.joint;
      if (!j.constraint || (std::isinf(joint.breakForce) && std::isinf(joint.breakTorque))) continue;
      const btTransform& com = j.a->body->getCenterOfMassTransform();
      btVector3 force = j.feedback.m_appliedForceBodyA;
      // Bullet reports the torque about body A's centre; the joint's own torque is about its anchor.
      btVector3 lever = com.getBasis() * j.anchorInA;
      btVector3 torque = j.feedback.m_appliedTorqueBodyA - lever.cross(force);
      float f = static_cast<float>(force.length());
      if (f > joint.breakForce || static_cast<float>(torque.length()) > joint.breakTorque) {
        DropConstraint(j);
        joint.broken_ = true;
        broken.emplace_back(&joint, f);
      }
    }
    // Handlers may add or remove joints, so they run once the list is no longer walked.
    for (auto& [joint, force] : broken) {
      if (!joint) continue;
      GameObject& go = joint->gameObject();
      engine::Destroy(joint.Get());
      go.SendMessage("OnJointBreak", force);
    }
  }

  void DropJointsOf(BodyRecord& r) {
    for (auto& j : joints)
      if (j->a == &r || j->b == &r) DropConstraint(*j);
  }

  QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers, const Rigidbody* ignore, bool global) const {
    QueryFilter f;
    f.mask = layerMask;
    f.triggers = triggers == QueryTriggerInteraction::Collide || (triggers == QueryTriggerInteraction::UseGlobal && global);
    f.ignore = ignore;
    return f;
  }

  void BeforeQuery() {
    if (structureChanged) Sync(0);
  }
};

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {
  if (auto* settings = Resources::Load<PhysicsSettings>("PhysicsSettings")) {
    settings->ApplyLayerNames();
    settings->CollisionMasks(impl_->masks);
    SetGravity(settings->gravity);
    queriesHitTriggers = settings->queriesHitTriggers;
  }
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float step) {
  Impl& m = *impl_;
  if (!(step > 0)) return;
  m.Sync(step);
  m.ApplyTargets();
  m.RunWheels(step, *this);
  for (auto& r : m.bodies) {
    btRigidBody& b = *r->body;
    r->preVelocity = FromBt(b.getLinearVelocity());
    r->preAngular = FromBt(b.getAngularVelocity());
    r->preCom = FromBt(b.getCenterOfMassPosition());
  }
  m.dynamics.stepSimulation(step, 1, step);
  ++m.steps;
  m.WriteBack();
  m.BreakJoints();
  m.ReportContacts();
}

Vector3 PhysicsWorld::Gravity() const { return FromBt(impl_->dynamics.getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  if (!Finite(gravity)) {
    Debug::LogError("Physics gravity ({0}, {1}, {2}) is not finite; ignored", gravity.x, gravity.y, gravity.z);
    return;
  }
  impl_->dynamics.setGravity(ToBt(gravity));
  for (auto& r : impl_->bodies)
    if (r->inWorld && !r->useGravity) r->body->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError("IgnoreLayerCollision: layers {0} and {1} must be between 0 and 31", layer1, layer2);
    return;
  }
  int* masks = impl_->masks;
  if (ignore) {
    masks[layer1] &= ~(1 << layer2);
    masks[layer2] &= ~(1 << layer1);
  } else {
    masks[layer1] |= 1 << layer2;
    masks[layer2] |= 1 << layer1;
  }
  // Rebuild so that cached pairs follow the new matrix.
  for (auto& r : impl_->bodies) r->dirty = true;
  for (auto& c : impl_->colliders) {
    if (!c) continue;
    c->layer = -1;
    impl_->Wake(*c);
  }
  impl_->structureChanged = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (impl_->masks[layer1] & (1 << layer2)) == 0;
}

int PhysicsWorld::CollisionMask(int layer) const { return impl_->MaskOf(layer); }


bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers, const Rigidbody* ignore) {
  return impl_->ClosestHit("Physics.Raycast", origin, direction, hit, maxDistance, layerMask, triggers,
                           queriesHitTriggers, ignore, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
  Impl& m = *impl_;
  std::vector<RaycastHit> out;
  AllRays cb;
  Vector3 dir;
  float length = 0;
  if (!StartRay("Physics.RaycastAll", origin, direction, maxDistance, cb, dir, length)) return out;
  m.BeforeQuery();
  cb.filter = m.Filter(layerMask, triggers, nullptr, queriesHitTriggers);
  m.dynamics.rayTest(cb.rayFrom, cb.rayTo, cb);
  for (auto& [c, h] : cb.hits) {
    RaycastHit r;
    r.collider = c;
    r.distance = h.fraction * length;
    r.point = origin + dir * r.distance;
    r.normal = FromBt(h.normal).normalized();
    r.triangleIndex = h.triangle;
    out.push_back(r);
  }
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance
                                    : a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  return out;
}

namespace {
// A capsule's shape and pose from the centres of its end spheres.
btCapsuleShape CapsuleBetween(const Vector3& p1, const Vector3& p2, float radius, btTransform& pose) {
  Vector3 axis = p2 - p1;
  float length = axis.magnitude();
  Quaternion rot = length > 1e-6f ? Quaternion::FromToRotation(Vector3::up, axis / length) : Quaternion::identity;
  pose = btTransform(ToBt(rot), ToBt((p1 + p2) * 0.5f));
  return btCapsuleShape(radius, length);
}
}  // namespace

bool PhysicsWorld::Sweep(btConvexShape& shape, const Quaternion& rotation, const Vector3& origin,
                         const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers, const Rigidbody* ignore) {
  Impl& m = *impl_;
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || maxDistance <= 0) return false;
  m.BeforeQuery();
  float length = std::min(maxDistance, kMaxQueryDistance);
  ClosestSweep cb;
  cb.filter = m.Filter(layerMask, triggers, ignore, queriesHitTriggers);
  btTransform from(ToBt(rotation), ToBt(origin));
  btTransform to(ToBt(rotation), ToBt(origin + dir * length));
  m.dynamics.convexSweepTest(&shape, from, to, cb);
  if (!cb.collider) return false;
  if (hit) {
    hit->collider = cb.collider;
    hit->distance = cb.m_closestHitFraction * length;
    hit->point = FromBt(cb.point);
    hit->normal = FromBt(cb.normal).normalized();
    hit->triangleIndex = -1;
  }
  return true;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  if (!Finite(origin) || !Finite(direction) || !(radius > 0) || std::isnan(maxDistance)) {
    Debug::LogError("Physics.SphereCast: bad origin, direction or radius {0}; no hit", radius);
    return false;
  }
  btSphereShape sphere(radius);
  return Sweep(sphere, Quaternion::identity, origin, direction, hit, maxDistance, layerMask, triggers, nullptr);
}

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                               RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                               const Rigidbody* ignore) {
  if (!Finite(point1) || !Finite(point2) || !Finite(direction) || !(radius > 0) || std::isnan(maxDistance)) {
    Debug::LogError("Physics.CapsuleCast: bad points, direction or radius {0}; no hit", radius);
    return false;
  }
  btTransform pose;
  btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, pose);
  return Sweep(capsule, FromBt(pose.getRotation()), FromBt(pose.getOrigin()), direction, hit, maxDistance, layerMask,
               triggers, ignore);
}

namespace {
std::vector<Collider*> Overlap(btDiscreteDynamicsWorld& dynamics, btCollisionShape& shape, const btTransform& pose,
                               const QueryFilter& filter) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector cb;
  cb.filter = filter;
  cb.probe = &probe;
  dynamics.contactTest(&probe, cb);
  std::sort(cb.found.begin(), cb.found.end(),
            [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return cb.found;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!Finite(position) || !(radius > 0)) {
    Debug::LogError("Physics.OverlapSphere: bad position or radius {0}; nothing found", radius);
    return {};
  }
  impl_->BeforeQuery();
  btSphereShape sphere(radius);
  return Overlap(impl_->dynamics, sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                 impl_->Filter(layerMask, triggers, nullptr, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                                    int layerMask, QueryTriggerInteraction triggers) {
  if (!Finite(point1) || !Finite(point2) || !(radius > 0)) {
    Debug::LogError("Physics.OverlapCapsule: bad points or radius {0}; nothing found", radius);
    return {};
  }
  impl_->BeforeQuery();
  btTransform pose;
  btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, pose);
  return Overlap(impl_->dynamics, capsule, pose, impl_->Filter(layerMask, triggers, nullptr, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction triggers) {
  if (!Finite(center) || !Finite(halfExtents) || halfExtents.x < 0 || halfExtents.y < 0 || halfExtents.z < 0) {
    Debug::LogError("Physics.OverlapBox: bad centre or half extents; nothing found");
    return {};
  }
  impl_->BeforeQuery();
  btBoxShape box(ToBt(halfExtents));
  box.setMargin(std::min(0.04f, 0.2f * std::min({halfExtents.x, halfExtents.y, halfExtents.z})));
  return Overlap(impl_->dynamics, box, btTransform(ToBt(Quaternion::Normalize(orientation)), ToBt(center)),
                 impl_->Filter(layerMask, triggers, nullptr, queriesHitTriggers));
}

void PhysicsWorld::CollectStaticGeometry(std::vector<Vector3>& vertices, std::vector<int>& triangles,
                                         int layerMask, std::vector<const Collider*>* triangleColliders) const {
  for (auto& cp : impl_->colliders) {
    if (!cp) continue;
    const ColliderRecord& cr = *cp;
    Collider& c = *cr.collider;
    if (cr.owner || cr.wheel || c.isTrigger) continue;
    if (!(layerMask & (1 << c.gameObject().Layer()))) continue;
    const Transform& t = c.transform();
    ColliderShape s = c.Shape();
    const size_t firstIndex = triangles.size();
    if (s.kind == ColliderShape::Kind::Box) {
      int base = static_cast<int>(vertices.size());
      Vector3 half = s.size * 0.5f;
      for (int i = 0; i < 8; ++i) {
        Vector3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        vertices.push_back(t.TransformPoint(s.center + local));
      }
      Vector3 mid = t.TransformPoint(s.center);
      // Two triangles per face; the winding is fixed by the face's outward direction.
      static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
      for (auto& f : faces) {
        int q[4] = {base + f[0], base + f[1], base + f[2], base + f[3]};
        const Vector3& v0 = vertices[static_cast<size_t>(q[0])];
        const Vector3& v1 = vertices[static_cast<size_t>(q[1])];
        const Vector3& v2 = vertices[static_cast<size_t>(q[2])];
        Vector3 faceMid = (v0 + vertices[static_cast<size_t>(q[2])]) * 0.5f;
        bool outward = Vector3::Dot(Vector3::Cross(v1 - v0, v2 - v0), faceMid - mid) >= 0;
        if (outward) {
          triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        } else {
          triangles.insert(triangles.end(), {q[0], q[2], q[1], q[0], q[3], q[2]});
        }
      }
    } else if (s.kind == ColliderShape::Kind::Mesh && s.vertices && s.triangles) {
      int base = static_cast<int>(vertices.size());
      for (const Vector3& v : *s.vertices) vertices.push_back(t.TransformPoint(v));
      int n = static_cast<int>(s.vertices->size());
      const auto& tri = *s.triangles;
      for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        if (tri[i] < 0 || tri[i] >= n || tri[i + 1] < 0 || tri[i + 1] >= n || tri[i + 2] < 0 || tri[i + 2] >= n)
          continue;
        triangles.insert(triangles.end(), {base + tri[i], base + tri[i + 1], base + tri[i + 2]});
      }
    }
    if (triangleColliders) triangleColliders->resize(triangleColliders->size() + (triangles.size() - firstIndex) / 3, &c);
  }
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(0, true); }

void PhysicsWorld::ColliderChanged(Collider& collider) {
  if (collider.record_) impl_->Wake(*collider.record_);
}

int PhysicsWorld::StepCount() const { return impl_->steps; }

void PhysicsWorld::AddCollider(Collider& collider) {
  Impl& m = *impl_;
  if (collider.record_) return;
  auto rec = std::make_unique<ColliderRecord>();
  ColliderRecord& cr = *rec;
  cr.collider = &collider;
  collider.record_ = &cr;
  cr.shape = collider.Shape();
  cr.wheel = cr.shape.kind == ColliderShape::Kind::Wheel;
  cr.trigger = collider.isTrigger && !cr.wheel;
  cr.layer = collider.gameObject().Layer();
  cr.slot = static_cast<int>(m.colliders.size());
  m.colliders.push_back(std::move(rec));
  if (cr.wheel) m.wheels.push_back(static_cast<WheelCollider*>(&collider));
  m.Attach(cr, m.OwnerFor(collider));
  m.structureChanged = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  Impl& m = *impl_;
  ColliderRecord* cr = collider.record_;
  if (!cr) return;
  m.Detach(*cr);
  if (cr->wheel) std::erase(m.wheels, static_cast<WheelCollider*>(&collider));
  if (cr->awake) m.awake[static_cast<size_t>(cr->awakeSlot)] = nullptr;
  m.Unwatch(*cr);
  collider.record_ = nullptr;
  m.RemoveSlot(static_cast<size_t>(cr->slot));
  m.structureChanged = true;
  m.contacts.EndPairsOf(collider, m.world.InFrame());
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
  Impl& m = *impl_;
  if (rb.record_) return;
  auto rec = std::make_unique<BodyRecord>();
  BodyRecord& r = *rec;
  r.rb = &rb;
  r.mass = std::isfinite(rb.mass) && rb.mass > 0 ? rb.mass : 1.0f;
  r.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(r.mass, nullptr, r.compound.get(), btVector3(1, 1, 1));
  r.body = std::make_unique<btRigidBody>(info);
  r.body->setUserPointer(&r.info);
  // Sleep only when nearly still (Bullet's defaults would stop a car rolling at walking pace).
  r.body->setSleepingThresholds(0.1f, 0.1f);
  r.info.kind = ObjectInfo::Kind::Body;
  r.info.body = &r;
  r.body->setLinearVelocity(ToBt(rb.velocity_));
  r.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  rb.record_ = &r;
  m.bodies.push_back(std::move(rec));
  m.writeOrderStale = true;
  // Colliders below that now belong to this body move over.
  for (Collider* c : rb.GetComponentsInChildren<Collider>(true)) {
    ColliderRecord* cr = c->record_;
    if (!cr || cr->owner == &r || m.OwnerFor(*c) != &r) continue;
    m.Detach(*cr);
    m.Attach(*cr, &r);
  }
  m.RebuildBody(r);
  m.structureChanged = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
  Impl& m = *impl_;
  BodyRecord* r = rb.record_;
  if (!r) return;
  m.DropJointsOf(*r);
  rb.velocity_ = FromBt(r->body->getLinearVelocity());
  rb.angularVelocity_ = FromBt(r->body->getAngularVelocity());
  if (r->inWorld) m.dynamics.removeRigidBody(r->body.get());
  r->inWorld = false;
  rb.record_ = nullptr;
  std::vector<ColliderRecord*> moved = r->colliders;
  moved.insert(moved.end(), r->triggers.begin(), r->triggers.end());
  for (ColliderRecord* cr : moved) {
    m.Detach(*cr);
    cr->owner = nullptr;
  }
  std::erase_if(m.bodies, [r](const std::unique_ptr<BodyRecord>& p) { return p.get() == r; });
  m.writeOrderStale = true;
  for (ColliderRecord* cr : moved) m.Attach(*cr, m.OwnerFor(*cr->collider));
  m.structureChanged = true;
}

}  // namespace engine

namespace engine {

void PhysicsWorld::AddJoint(Joint& joint) {
  Impl& m = *impl_;
  for (auto& j : m.joints)
    if (j->joint == &joint) return;
  auto rec = std::make_unique<JointRecord>();
  rec->joint = &joint;
  m.joints.push_back(std::move(rec));
  m.structureChanged = true;  // made at the next step, once its settings are in
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
  Impl& m = *impl_;
  for (auto& j : m.joints)
    if (j->joint == &joint) m.DropConstraint(*j);
  std::erase_if(m.joints, [&](const std::unique_ptr<JointRecord>& j) { return j->joint == &joint; });
}

}  // namespace engine
