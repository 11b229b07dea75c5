/*
 * Sends the three trigger callbacks through one Handle, which tests the other collider's layer
 * against the mask, raises the event it was given and, if asked, logs the contact. The event
 * carries no arguments, so the log is where the other object's name shows up.
 */
#include "core/trigger_events.h"

#include "core/utilities.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

void TriggerEvents::Describe(engine::Fields& f) {
  f("mask", mask);
  f("enter", enter);
  f("stay", stay);
  f("exit", exit);
  f("logCollisions", logCollisions);
}

void TriggerEvents::Handle(const char* kind, engine::Collider& other, const engine::SceneEvent<>& event) const {
  if (TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) event.Invoke();
  // Stands outside the mask test, so contacts that raise no event are logged too, which helps to
  // find a wrong mask or layer.
  if (logCollisions) {
    engine::Rigidbody* body = other.attachedRigidbody();
    engine::Debug::Log("{0} : {1}\ncollision {2}\nrigidbody {3}", kind, gameObject().Name(), other.gameObject().Name(),
                       body ? body->gameObject().Name() : std::string("NONE"));
  }
}

void TriggerEvents::OnTriggerEnter(engine::Collider& other) { Handle("Enter", other, enter); }

void TriggerEvents::OnTriggerStay(engine::Collider& other) { Handle("Stay", other, stay); }

void TriggerEvents::OnTriggerExit(engine::Collider& other) { Handle("Exit", other, exit); }
