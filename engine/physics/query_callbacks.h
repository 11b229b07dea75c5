#pragma once
// Private to engine/physics: the Bullet result callbacks behind the physics queries, with the
// engine's layer mask, trigger rule and "ignore this body" filter.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/physics/body_records.h"
#include "engine/physics/collider.h"

namespace engine::detail {

// Which objects a query may see.
struct QueryFilter {
  int mask = -1;
  bool triggers = true;
  const Rigidbody* ignore = nullptr;

  bool Object(const btCollisionObject* o) const {
    ObjectInfo* i = InfoOf(o);
    if (!i || i->kind == ObjectInfo::Kind::Wheel || !(i->group & mask)) return false;
    if (ignore && i->body && i->body->rb == ignore) return false;
    if (!triggers && i->kind == ObjectInfo::Kind::Trigger) return false;
    return true;
  }
  // A hit on an object Object() let through. Triggers go by the built object, not the collider's
  // field, so that a query sees a flipped collider as the simulation does until it is read again.
  bool Accept(const Collider* c) const {
    if (!c) return false;
    return (mask & (1 << c->gameObject().Layer())) != 0;
  }
};

// Where the segment from -> to (in a box's own frame) enters a box of the given half extents:
// its fraction along the segment and the entered face's normal. A segment starting inside does
// not hit, as with Bullet's convex shapes.
inline bool RayBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
                   btVector3& normal) {
  btVector3 d = to - from;
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (from[i] < -half[i] || from[i] > half[i]) return false;
      continue;
    }
    btScalar inv = btScalar(1) / d[i];
    btScalar t0 = (-half[i] - from[i]) * inv, t1 = (half[i] - from[i]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  if (axis < 0 || enter < 0 || enter > 1) return false;
  fraction = enter;
  normal.setZero();
  normal[axis] = d[axis] > 0 ? btScalar(-1) : btScalar(1);
  return true;
}

// Bullet's convex-cast ray test gets looser as a shape grows (short rays onto a long box miss
// now and then), so ray callbacks cast boxes, alone or in a compound, exactly themselves and
// leave Bullet only the other shapes.
struct ExactBoxRays : btCollisionWorld::RayResultCallback {
  btVector3 rayFrom, rayTo;

  // Called for each object the ray's bounds reach; true leaves the object to Bullet.
  bool CastBoxesOf(const btCollisionObject* o) {
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      CastBox(o, static_cast<const btBoxShape*>(shape), o->getWorldTransform(), nullptr);
      return false;
    }
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return true;
    auto* compound = static_cast<const btCompoundShape*>(shape);
    btTransform rayFromTrans(btMatrix3x3::getIdentity(), rayFrom), rayToTrans(btMatrix3x3::getIdentity(), rayTo);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      if (m_closestHitFraction == btScalar(0)) break;
      const btCollisionShape* child = compound->getChildShape(i);
      btTransform pose = o->getWorldTransform() * compound->getChildTransform(i);
      btCollisionWorld::LocalShapeInfo info;
      info.m_shapePart = -1;
      info.m_triangleIndex = i;
      if (child->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        CastBox(o, static_cast<const btBoxShape*>(child), pose, &info);
      } else {
        ChildAdder adder(this, i);
        btCollisionWorld::rayTestSingle(rayFromTrans, rayToTrans, const_cast<btCollisionObject*>(o),
                                        child, pose, adder);
      }
    }
    return false;
  }

 private:
  void CastBox(const btCollisionObject* o, const btBoxShape* box, const btTransform& pose,
               btCollisionWorld::LocalShapeInfo* info) {
    btTransform inv = pose.inverse();
    btScalar fraction;
    btVector3 normal;
    if (!RayBox(inv * rayFrom, inv * rayTo, box->getHalfExtentsWithMargin(), fraction, normal)) return;
    if (fraction >= m_closestHitFraction) return;
    btCollisionWorld::LocalRayResult r(o, info, pose.getBasis() * normal, fraction);
    addSingleResult(r, true);
  }

  // Bullet's own compound ray test names the child a hit came from the same way.
  struct ChildAdder : btCollisionWorld::RayResultCallback {
    RayResultCallback* user;
    int child;
    ChildAdder(RayResultCallback* u, int i) : user(u), child(i) {
      m_closestHitFraction = u->m_closestHitFraction;
      m_flags = u->m_flags;
    }
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      btCollisionWorld::LocalShapeInfo info;
      info.m_shapePart = -1;
      info.m_triangleIndex = child;
      if (!r.m_localShapeInfo) r.m_localShapeInfo = &info;
      btScalar result = user->addSingleResult(r, normalInWorldSpace);
      m_closestHitFraction = user->m_closestHitFraction;
      return result;
    }
  };
};

struct ClosestRay : ExactBoxRays {
  QueryFilter filter;
  btVector3 normal;
  Collider* collider = nullptr;
  int triangle = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Bullet hands its callback over as non-const; boxes report their hits from here.
    return filter.Object(o) && const_cast<ExactBoxRays*>(static_cast<const ExactBoxRays*>(this))->CastBoxesOf(o);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_collisionObject, index);
    if (!filter.Accept(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    collider = c;
    triangle = c && c->Shape().kind == ColliderShape::Kind::Mesh ? index : -1;
    return r.m_hitFraction;
  }
};

struct AllRays : ExactBoxRays {
  QueryFilter filter;
  struct Hit {
    float fraction;
    btVector3 normal;
    int triangle;
  };
  std::map<Collider*, Hit> hits;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Bullet hands its callback over as non-const; boxes report their hits from here.
    return filter.Object(o) && const_cast<ExactBoxRays*>(static_cast<const ExactBoxRays*>(this))->CastBoxesOf(o);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_collisionObject, index);
    if (!filter.Accept(c)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    auto it = hits.find(c);
    if (it == hits.end() || r.m_hitFraction < it->second.fraction)
      hits[c] = {r.m_hitFraction, n, c->Shape().kind == ColliderShape::Kind::Mesh ? index : -1};
    return m_closestHitFraction;  // keep going: every collider counts
  }
};

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  btVector3 point, normal;
  Collider* collider = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_hitCollisionObject, index);
    if (!filter.Accept(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    point = r.m_hitPointLocal;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    collider = c;
    return r.m_hitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<Collider*> found;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    bool probeFirst = w0->getCollisionObject() == probe;
    Collider* c = probeFirst ? ColliderOf(w1->getCollisionObject(), index1) : ColliderOf(w0->getCollisionObject(), index0);
    if (filter.Accept(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

}  // namespace engine::detail
