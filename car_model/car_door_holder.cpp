/*
 * Finds the car part a door belongs to by searching the door and its parents, inactive ones
 * included. The type and the interactive object are both read from that part on each call, so
 * nothing is cached.
 */
#include "car_model/car_door_holder.h"

#include "driving/car_part.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"

CarPart* CarDoorHolder::Part() const { return GetComponentInParent<CarPart>(true); }

CarPartType CarDoorHolder::type() const {
  if (CarPart* part = Part()) return part->type;
  engine::Debug::LogWarning("The door {0} has no car part", gameObject().Name());
  return CarPartType::CHASIS;
}

InteractiveCarPart* CarDoorHolder::door() const {
  CarPart* part = Part();
  return part ? part->Interactive() : nullptr;
}
