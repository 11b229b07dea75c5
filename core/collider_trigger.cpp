/*
 * Turns the object's collider into a trigger at Awake, then sends the enter, stay and exit steps
 * through Report, which logs if asked and raises the matching event. A derived zone that overrides
 * a step without calling the base silences that event for subscribers.
 */
#include "core/collider_trigger.h"

#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

namespace TZ::Global {

void ColliderTrigger::Describe(engine::Fields& f) { f("logCollisions", logCollisions); }

void ColliderTrigger::Awake() {
  if (auto* collider = GetComponent<engine::Collider>()) {
    collider->isTrigger = true;
    collider->SettingsChanged();  // a collider that joined earlier and settled reads it again
  }
}

void ColliderTrigger::Report(const char* step, engine::Collider& other, const TriggerDelegate& event) const {
  // Logged before the event is raised, so this line precedes whatever the subscribers log.
  if (logCollisions) engine::Debug::Log("[{0}] {1}( {2} )", gameObject().Name(), step, other.gameObject().Name());
  event.Raise(&other);
}

void ColliderTrigger::OnTriggerEnter(engine::Collider& other) { Report("OnTriggerEnter", other, onTriggerEnter); }

void ColliderTrigger::OnTriggerExit(engine::Collider& other) { Report("OnTriggerExit", other, onTriggerExit); }

void ColliderTrigger::OnTriggerStay(engine::Collider& other) { Report("OnTriggerStay", other, onTriggerStay); }

}  // namespace TZ::Global
