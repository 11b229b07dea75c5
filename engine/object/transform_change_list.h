#pragma once
// A list of the watched transforms whose world pose changed, so that a watcher (the physics
// world) visits what moved and nothing else.
#include <vector>

namespace engine {

class Transform;

/// Fed by every write to a watched transform or to one above it (a parent's move changes the
/// children's world pose), including re-parenting. A transform has at most one watcher; watches
/// are counted (several colliders on one object). A transform that goes away leaves the list.
class TransformChangeList {
 public:
  TransformChangeList() = default;
  TransformChangeList(const TransformChangeList&) = delete;
  TransformChangeList& operator=(const TransformChangeList&) = delete;
  ~TransformChangeList();

  void Watch(Transform& transform);
  void Unwatch(Transform& transform);
  /// Queues a watched transform as if it had moved (a change the watcher reads with its pose, such
  /// as its object's layer).
  void Touch(Transform& transform);
  /// The transforms changed since the last call, each once, in the order they first changed
  /// (replacing out's contents; out's storage is reused).
  void Take(std::vector<Transform*>& out);
  bool Empty() const { return queuedCount_ == 0; }

 private:
  friend class Transform;
  struct Watched {
    Transform* transform;
    /// Its slot in changed_ while queued, so that unwatching it is O(1).
    int queueIndex;
  };
  void Queue(Transform& transform);
  /// In change order; a transform unwatched while queued leaves a null slot, dropped by Take.
  std::vector<Transform*> changed_;
  int queuedCount_ = 0;
  std::vector<Watched> watched_;
};

}  // namespace engine
