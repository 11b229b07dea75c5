#pragma once
// Private to engine/physics: which Bullet objects may touch at all (the broadphase's filter).
#include "engine/physics/body_records.h"

namespace engine::detail {

inline bool HasBody(const ObjectInfo& i) { return i.body != nullptr; }
inline bool IsDynamic(const ObjectInfo& i) { return i.kind == ObjectInfo::Kind::Body && i.body && !i.body->kinematic; }

// The engine's pairing rules on top of the layer matrix: parts of one body never meet; a solid
// contact needs a dynamic body; a trigger needs a body on either side.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    ObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    ObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    if (a->body && a->body == b->body) return false;
    if (!(a->group & b->mask) || !(b->group & a->mask)) return false;
    bool trigger = a->kind == ObjectInfo::Kind::Trigger || b->kind == ObjectInfo::Kind::Trigger;
    if (trigger) return HasBody(*a) || HasBody(*b);
    return IsDynamic(*a) || IsDynamic(*b);
  }
};

}  // namespace engine::detail
