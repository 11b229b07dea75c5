/*
 * Passes trigger events through two filters: Counts keeps only colliders on the controller's
 * player or car layers, and bodies_ decides whether an event is a body's first entry or last exit.
 * What is left goes through Report to one of two controller calls, chosen by type.
 */
#include "core/scenes/drowning_trigger.h"

#include "core/scenes/drowning_controller.h"
#include "core/utilities.h"
#include "engine/physics/collider.h"

void DrowningTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("type", type);
}

void DrowningTrigger::Awake() {
  ColliderTrigger::Awake();
  controller.Reset(GetComponentInParent<DrowningController>());
}

bool DrowningTrigger::Counts(const engine::Collider& other) const {
  // Without a controller nothing counts, and this is what lets Report use controller without a
  // test of its own.
  if (!controller) return false;
  const int layer = other.gameObject().Layer();
  return TZ::Global::Utilities::IsMaskContainsLayer(controller->playerLayer, layer) ||
         TZ::Global::Utilities::IsMaskContainsLayer(controller->carLayer, layer);
}

void DrowningTrigger::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (Counts(other) && bodies_.Enter(other)) Report(true, other);
}

void DrowningTrigger::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (Counts(other) && bodies_.Exit(other)) Report(false, other);
}

// Forgets the bodies still inside without reporting an exit for them.
void DrowningTrigger::OnDisable() { bodies_.Clear(); }

void DrowningTrigger::Report(bool inside, engine::Collider& other) {
  if (type == Type::UnderWater)
    controller->OnPlayerUnderWater(inside, other);
  else
    controller->OnPlayerAboveWater(inside, other);
}
