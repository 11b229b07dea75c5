/*
 * Keeps two maps in step: each counted collider with the body key it entered under, and each body
 * key with its number of colliders inside. Enter and Exit change both maps, and answer true only
 * when a body's number rises from 0 to 1 or falls back to 0.
 */
#include "core/trigger_body_counter.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

int TriggerBodyCounter::BodyKey(const engine::Collider& collider) {
  if (const engine::Rigidbody* body = collider.attachedRigidbody()) return body->GetInstanceID();
  return collider.GetInstanceID();
}

bool TriggerBodyCounter::Enter(engine::Collider& collider) {
  if (dynamic_cast<const engine::WheelCollider*>(&collider)) return false;
  const auto [it, added] = bodyOf_.try_emplace(collider.GetInstanceID(), BodyKey(collider));
  if (!added) return false;  // already counted
  // A new key starts at 0, so a body's first collider makes 1 and answers true, its second makes 2
  // and answers false.
  return ++inside_[it->second] == 1;
}

bool TriggerBodyCounter::Exit(engine::Collider& collider) {
  const auto it = bodyOf_.find(collider.GetInstanceID());
  if (it == bodyOf_.end()) return false;  // a wheel, or never counted
  // Copied out first, because the erase invalidates the iterator.
  const int body = it->second;
  bodyOf_.erase(it);
  const auto count = inside_.find(body);
  if (count == inside_.end() || --count->second > 0) return false;
  inside_.erase(count);
  return true;
}

bool TriggerBodyCounter::Contains(const engine::Collider& collider) const {
  const auto it = bodyOf_.find(collider.GetInstanceID());
  if (it != bodyOf_.end()) return true;
  // A collider that was not counted itself, such as a wheel, is still inside when another collider
  // of its body is.
  return inside_.count(BodyKey(collider)) != 0;
}

void TriggerBodyCounter::Clear() {
  bodyOf_.clear();
  inside_.clear();
}
