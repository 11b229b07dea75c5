/*
 * Passes trigger entries and exits to the base class first, then to Blow, which filters by layer.
 */
#include "city/ship_horn_zone.h"

#include "city/ship_horn.h"
#include "core/utilities.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

void ShipHornZone::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
}

void ShipHornZone::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  Blow(other);
}

void ShipHornZone::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  Blow(other);
}

void ShipHornZone::Blow(engine::Collider& other) const {
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  // The horn may sit on a child, such as a mast under the ship's collider; an object without one
  // stays silent.
  if (auto* horn = other.GetComponentInChildren<ShipHorn>()) horn->Play();
}
