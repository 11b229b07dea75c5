#include "engine/physics/contact_reporter.h"

#include <utility>

#include "engine/physics/body_records.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Contacts closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kTouchDistance = 0.005f;

Vector3 PreStepPointVelocity(const ObjectInfo* info, const Vector3& p) {
  if (!info || info->kind != ObjectInfo::Kind::Body || !info->body) return Vector3::zero;
  const BodyRecord& r = *info->body;
  return r.preVelocity + Vector3::Cross(r.preAngular, p - r.preCom);
}

std::vector<Ref<Behaviour>> Receivers(Collider& c) {
  std::vector<Ref<Behaviour>> out;
  GameObject* objects[2] = {&c.gameObject(), nullptr};
  if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
    objects[1] = &rb->gameObject();
  for (GameObject* go : objects) {
    if (!go || !go->ActiveInHierarchy()) continue;
    for (auto& comp : go->Components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->IsDestroyRequested()) out.emplace_back(b);
  }
  return out;
}

void Deliver(Collider& self, Collider& other, const ContactEvent& e, bool selfIsA) {
  auto receivers = Receivers(self);
  // A handler may destroy either collider at once; stop as soon as one is gone.
  Ref<Collider> selfRef(self), otherRef(other);
  auto alive = [&] { return selfRef && otherRef; };
  if (e.pair.trigger) {
    for (auto& r : receivers) {
      if (!alive()) return;
      if (!r || !r->gameObject().ActiveInHierarchy()) continue;
      switch (e.phase) {
        case Phase::Enter: r->OnTriggerEnter(other); break;
        case Phase::Stay: r->OnTriggerStay(other); break;
        case Phase::Exit: r->OnTriggerExit(other); break;
      }
    }
    return;
  }
  float sign = selfIsA ? 1.0f : -1.0f;
  std::vector<ContactPoint> points = e.pair.points;
  for (auto& p : points) {
    p.normal = p.normal * sign;
    p.thisCollider = &self;
    p.otherCollider = &other;
  }
  Collision collision(&other, &self, std::move(points), e.pair.impulse * sign, e.pair.relativeVelocity * sign);
  for (auto& r : receivers) {
    if (!alive()) return;
    if (!r || !r->gameObject().ActiveInHierarchy()) continue;
    switch (e.phase) {
      case Phase::Enter: r->OnCollisionEnter(collision); break;
      case Phase::Stay: r->OnCollisionStay(collision); break;
      case Phase::Exit: r->OnCollisionExit(collision); break;
    }
  }
}

}  // namespace

std::map<PairKey, PairState> ContactReporter::FromManifolds(btCollisionDispatcher& dispatcher) {
  std::map<PairKey, PairState> now;
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int points = m->getNumContacts();
    if (points == 0) continue;
    const ObjectInfo* i0 = InfoOf(m->getBody0());
    const ObjectInfo* i1 = InfoOf(m->getBody1());
    if (!i0 || !i1) continue;
    for (int k = 0; k < points; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider* c0 = i0->ColliderAt(pt.m_index0);
      Collider* c1 = i1->ColliderAt(pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // As built: a flipped collider's field is read at the next step.
      bool trigger = i0->kind == ObjectInfo::Kind::Trigger || i1->kind == ObjectInfo::Kind::Trigger;
      if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
      bool swap = c1->GetInstanceID() < c0->GetInstanceID();
      Collider* a = swap ? c1 : c0;
      Collider* b = swap ? c0 : c1;
      PairKey key{a->GetInstanceID(), b->GetInstanceID()};
      auto [it, fresh] = now.try_emplace(key);
      PairState& ps = it->second;
      Vector3 p = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      // Bullet's normal points from body 1 towards body 0.
      Vector3 normalOnA = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
      if (fresh) {
        ps.a = a;
        ps.b = b;
        ps.trigger = trigger;
        const ObjectInfo* ia = swap ? i1 : i0;
        const ObjectInfo* ib = swap ? i0 : i1;
        ps.relativeVelocity = PreStepPointVelocity(ib, p) - PreStepPointVelocity(ia, p);
      }
      if (!trigger) {
        ps.points.push_back({p, normalOnA, pt.getDistance(), a, b});
        ps.impulse += normalOnA * pt.getAppliedImpulse();
      }
    }
  }
  return now;
}

void ContactReporter::AddOverlap(std::map<PairKey, PairState>& now, Collider& first, Collider& second) {
  Collider* a = &first;
  Collider* b = &second;
  if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
  auto [it, fresh] = now.try_emplace(PairKey{a->GetInstanceID(), b->GetInstanceID()});
  if (fresh) {
    it->second.a = a;
    it->second.b = b;
    it->second.trigger = true;
  }
}

void ContactReporter::Report(std::map<PairKey, PairState> now) {
  // Exits of colliders that left between frames come first.
  std::vector<ContactEvent> events = std::move(pendingExits_);
  pendingExits_.clear();
  for (auto& [key, ps] : now) events.push_back({pairs_.contains(key) ? Phase::Stay : Phase::Enter, key, ps});
  for (auto& [key, ps] : pairs_)
    if (!now.contains(key)) events.push_back({Phase::Exit, key, ps});
  pairs_ = std::move(now);
  touchingStale_ = true;
  Dispatch(events);
}

void ContactReporter::EndPairsOf(Collider& c, bool inFrame) {
  int id = c.GetInstanceID();
  if (touchingStale_) {
    touching_.clear();
    for (const auto& [key, ps] : pairs_) {
      touching_.insert(key.a);
      touching_.insert(key.b);
    }
    touchingStale_ = false;
  }
  if (!touching_.contains(id)) return;
  std::vector<ContactEvent> events;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.a == id || it->first.b == id) {
      ContactEvent e{Phase::Exit, it->first, it->second};
      e.pair.points.clear();
      e.pair.impulse = Vector3::zero;
      events.push_back(std::move(e));
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  if (inFrame) {
    Dispatch(events);
  } else {
    pendingExits_.insert(pendingExits_.end(), events.begin(), events.end());
  }
}

void ContactReporter::Dispatch(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    // A handler may have ended the pair (disabled or destroyed a collider) already.
    if (e.phase != Phase::Exit && !pairs_.contains(e.key)) continue;
    Collider* a = e.pair.a.Get();
    Collider* b = e.pair.b.Get();
    if (!a || !b) continue;
    Deliver(*a, *b, e, true);
    if (e.phase != Phase::Exit && !pairs_.contains(e.key)) continue;
    if (!e.pair.a || !e.pair.b) continue;
    Deliver(*b, *a, e, false);
  }
}

}  // namespace engine::detail
