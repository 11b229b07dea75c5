#pragma once
// Private to engine/physics: the Bullet result callbacks behind the physics queries, with the
// engine's layer mask, trigger rule and "ignore this body" filter.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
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
  bool Accept(const Collider* c) const {
    if (!c) return false;
    if (!(mask & (1 << c->gameObject().Layer()))) return false;
    if (!triggers && c->isTrigger) return false;
    return true;
  }
};

struct ClosestRay : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  btVector3 from, to;
  btVector3 normal;
  Collider* collider = nullptr;
  int triangle = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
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

struct AllRays : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  struct Hit {
    float fraction;
    btVector3 normal;
    int triangle;
  };
  std::map<Collider*, Hit> hits;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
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
