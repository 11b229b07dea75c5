#pragma once
// Private to engine/physics: turns each step's touching collider pairs into OnCollision and
// OnTrigger Enter / Stay / Exit calls, in the order of the pairs' instance ids, delivered to the
// behaviours of each collider's object and of its body's object.
#include <map>
#include <unordered_set>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "engine/physics/contact_point.h"

class btCollisionDispatcher;

namespace engine {

class Collider;

namespace detail {

/// Two colliders by instance id, lower first.
struct PairKey {
  int a, b;
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};

// A touching pair in A's view (A has the lower instance id).
struct PairState {
  Ref<Collider> a, b;
  bool trigger = false;
  std::vector<ContactPoint> points;  // normals point from B towards A
  Vector3 impulse;                   // on A
  Vector3 relativeVelocity;          // of B relative to A
};

enum class Phase { Enter, Stay, Exit };

struct ContactEvent {
  Phase phase;
  PairKey key;
  PairState pair;
};

class ContactReporter {
 public:
  /// This step's touching pairs from Bullet's contact manifolds.
  static std::map<PairKey, PairState> FromManifolds(btCollisionDispatcher& dispatcher);
  /// Adds a trigger overlap found outside Bullet's pairs (wheels).
  static void AddOverlap(std::map<PairKey, PairState>& now, Collider& a, Collider& b);
  /// Enter or stay for every pair of `now`, exit for the pairs gone since the last step.
  void Report(std::map<PairKey, PairState> now);
  /// A collider leaves the world: each of its pairs ends, with exit calls at once inside a frame.
  /// Outside one (between frames, or while the world is torn down) they wait for the next step,
  /// and are dropped when a collider is gone by then.
  void EndPairsOf(Collider& collider, bool inFrame);

 private:
  void Dispatch(const std::vector<ContactEvent>& events);
  std::map<PairKey, PairState> pairs_;
  /// The ids in pairs_ (and maybe some since ended), made at the first removal after a step, so
  /// that colliders without contacts (most static ones) leave without a scan of every pair.
  std::unordered_set<int> touching_;
  bool touchingStale_ = true;
  std::vector<ContactEvent> pendingExits_;
};

}  // namespace detail
}  // namespace engine
