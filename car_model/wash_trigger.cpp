/*
 * Finds the CarWashSystem among its parents on waking and passes on to it the trigger contacts
 * that Counts accepts.
 */
#include "car_model/wash_trigger.h"

#include "car_model/car_wash_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"

void WashTrigger::Awake() { system = GetComponentInParent<CarWashSystem>(); }

// Entering and leaving use this same filter, so both are judged by one rule.
bool WashTrigger::Counts(const engine::Collider& other) {
  return !other.isTrigger && !dynamic_cast<const engine::WheelCollider*>(&other);
}

void WashTrigger::OnTriggerEnter(engine::Collider& other) {
  if (system && Counts(other)) system->OnWashTrigger(&other);
}

void WashTrigger::OnTriggerExit(engine::Collider& other) {
  if (system && Counts(other)) system->OutWashTrigger();
}
