#pragma once
// Counts bodies, not colliders, inside one trigger zone. A car is several colliders (body parts,
// wheels) that enter and leave one by one; a zone that reacted to each would hear "left" while
// the car is still inside. A zone feeds every collider it accepts to Enter and Exit and reacts
// only when they answer true: a body's first collider in, its last collider out. Wheel
// colliders are never counted.
#include <unordered_map>

namespace engine {
class Collider;
}

class TriggerBodyCounter {
 public:
  /// A collider entered the zone; true when its body had no collider inside before.
  bool Enter(engine::Collider& collider);
  /// A collider left the zone; true when it was its body's last collider inside.
  bool Exit(engine::Collider& collider);
  /// Whether any collider of this collider's body is inside.
  bool Contains(const engine::Collider& collider) const;
  /// Colliders counted inside, all bodies together.
  int Count() const { return static_cast<int>(bodyOf_.size()); }
  /// Forgets everything (a zone that was switched off starts empty).
  void Clear();

 private:
  /// The body a collider counts for: its rigidbody's instance id, else its own.
  static int BodyKey(const engine::Collider& collider);

  /// Per collider inside: the body it was counted for when it entered, so a body switched off
  /// meanwhile still leaves under the same key.
  std::unordered_map<int, int> bodyOf_;
  /// Per body: colliders inside.
  std::unordered_map<int, int> inside_;
};
