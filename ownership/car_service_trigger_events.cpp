/*
 * Forwards a trigger event to the base only when the body counter returns true for it.
 */
#include "ownership/car_service_trigger_events.h"

#include "car_model/gas_station.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace {

bool Passes(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  return body && !body->gameObject().CompareTag(CarServiceTriggerEvents::IGNORE_TAG) &&
         GasStation::CurrentCarBody(other);
}

}  // namespace

void CarServiceTriggerEvents::OnTriggerEnter(engine::Collider& other) {
  if (Passes(other) && counter_.Enter(other)) TriggerEvents::OnTriggerEnter(other);
}

void CarServiceTriggerEvents::OnTriggerExit(engine::Collider& other) {
  // The filter is skipped here, so a collider that stopped passing it while inside still reaches
  // the counter.
  if (counter_.Exit(other)) TriggerEvents::OnTriggerExit(other);
}
