/*
 * Passes the comings and goings of colliders on the chosen layers to the event above it in the
 * hierarchy, leaving out those of the abandoned car.
 */
#include "crime_missions/forsaken_police_car_event_zone.h"

#include "core/utilities.h"
#include "crime_missions/forsaken_police_car_event.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

void ForsakenPoliceCarEventZone::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
  f("carSpawn", carSpawn);
}

void ForsakenPoliceCarEventZone::Awake() {
  ColliderTrigger::Awake();
  carEvent = GetComponentInParent<ForsakenPoliceCarEvent>();
}

void ForsakenPoliceCarEventZone::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  Tell(other, true);
}

void ForsakenPoliceCarEventZone::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  Tell(other, false);
}

// Shared by enter and exit. Without a parent event, or for a layer outside the mask, nothing is
// reported.
void ForsakenPoliceCarEventZone::Tell(engine::Collider& other, bool inZone) {
  if (!carEvent || !TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  // The forsaken car's own body standing up at its spawn is not the player coming or going.
  const engine::Rigidbody* body = other.attachedRigidbody();
  // A collider may sit on a child object, so the owner is taken from its rigidbody if it has one;
  // any part of the car then compares equal to the car itself.
  const engine::GameObject& owner = body ? body->gameObject() : other.gameObject();
  if (carEvent->car && &owner == &carEvent->car->gameObject()) return;
  carEvent->OnPlayerInCarZone(inZone, this);
}
