#include "engine/physics/contact_reporter.h"

#include <array>
#include <utility>

#include "engine/object/behaviour.h"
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

// The behaviours of a collider's object and of its body's object that handle a callback. Most
// colliders have a handful, so they stay on the stack.
class Receivers {
 public:
  Receivers(Collider& c, ContactCallback callback) {
    GameObject* objects[2] = {&c.gameObject(), nullptr};
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
      objects[1] = &rb->gameObject();
    const unsigned bit = Behaviour::Bit(callback);
    for (GameObject* go : objects) {
      if (!go || !go->ActiveInHierarchy() || !(go->ContactCallbacks() & bit)) continue;
      // The kind tells a behaviour as well as a cast does, without the type walk per component.
      for (auto& comp : go->Components())
        if (comp->Kind() == ObjectKind::Behaviour && !comp->IsDestroyRequested() &&
            static_cast<Behaviour*>(comp.get())->TakesContact(callback))
          Add(*static_cast<Behaviour*>(comp.get()));
    }
  }
  bool empty() const { return size_ == 0; }
  Ref<Behaviour>* begin() { return more_.empty() ? inline_.data() : more_.data(); }
  Ref<Behaviour>* end() { return begin() + size_; }

 private:
  void Add(Behaviour& b) {
    if (more_.empty() && size_ < inline_.size()) {
      inline_[size_++] = Ref<Behaviour>(&b);
      return;
    }
    if (more_.empty()) more_.assign(inline_.begin(), inline_.end());
    more_.emplace_back(&b);
    ++size_;
  }
  std::array<Ref<Behaviour>, 8> inline_;
  std::vector<Ref<Behaviour>> more_;
  size_t size_ = 0;
};

ContactCallback CallbackOf(Phase phase, bool trigger) {
  switch (phase) {
    case Phase::Enter: return trigger ? ContactCallback::TriggerEnter : ContactCallback::CollisionEnter;
    case Phase::Stay: return trigger ? ContactCallback::TriggerStay : ContactCallback::CollisionStay;
    case Phase::Exit: break;
  }
  return trigger ? ContactCallback::TriggerExit : ContactCallback::CollisionExit;
}

// Every value a delivery needs is read before the first handler runs: a handler may end the pair.
void Deliver(Collider& self, Collider& other, Phase phase, const PairState& pair, bool selfIsA) {
  Receivers receivers(self, CallbackOf(phase, pair.trigger));
  if (receivers.empty()) return;
  // A handler may destroy either collider at once; stop as soon as one is gone.
  Ref<Collider> selfRef(self), otherRef(other);
  auto alive = [&] { return selfRef && otherRef; };
  if (pair.trigger) {
    for (auto& r : receivers) {
      if (!alive()) return;
      if (!r || !r->gameObject().ActiveInHierarchy()) continue;
      switch (phase) {
        case Phase::Enter: r->OnTriggerEnter(other); break;
        case Phase::Stay: r->OnTriggerStay(other); break;
        case Phase::Exit: r->OnTriggerExit(other); break;
      }
    }
    return;
  }
  float sign = selfIsA ? 1.0f : -1.0f;
  std::vector<ContactPoint> points = pair.points;
  for (auto& p : points) {
    p.normal = p.normal * sign;
    p.thisCollider = &self;
    p.otherCollider = &other;
  }
  Collision collision(&other, &self, std::move(points), pair.impulse * sign, pair.relativeVelocity * sign);
  for (auto& r : receivers) {
    if (!alive()) return;
    if (!r || !r->gameObject().ActiveInHierarchy()) continue;
    switch (phase) {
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
  // Enter and stay read their pair from pairs_ as they go; only the ending pairs are kept here.
  for (auto& [key, ps] : now) events.push_back({pairs_.contains(key) ? Phase::Stay : Phase::Enter, key, {}});
  for (auto& [key, ps] : pairs_)
    if (!now.contains(key)) events.push_back({Phase::Exit, key, std::move(ps)});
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
  // The pair of an event: its own for an exit, else the current one (none once a handler has
  // ended it by disabling or destroying a collider).
  auto pairOf = [this](const ContactEvent& e) -> const PairState* {
    if (e.phase == Phase::Exit) return &e.pair;
    auto it = pairs_.find(e.key);
    return it == pairs_.end() ? nullptr : &it->second;
  };
  for (const ContactEvent& e : events) {
    const PairState* pair = pairOf(e);
    if (!pair) continue;
    Collider* a = pair->a.Get();
    Collider* b = pair->b.Get();
    if (!a || !b) continue;
    Deliver(*a, *b, e.phase, *pair, true);
    pair = pairOf(e);
    if (!pair || !pair->a || !pair->b) continue;
    Deliver(*b, *a, e.phase, *pair, false);
  }
}

}  // namespace engine::detail
