/*
 * Opens and closes a car part by comparing the car's speed with two limits, read from the
 * controller found in Awake.
 */
#include "driving/speed_interaction_car_part.h"

#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"

void SpeedInteractionCarPart::Awake() {
  AutomaticCarPart::Awake();
  carController = GetComponentInParent<Vexa_CarControllerV3>();
  if (!carController) WarnMissingOnce("vehicle controller in its parents");
}

// At exactly openSpeed this is false. Without a controller neither condition holds.
bool SpeedInteractionCarPart::OpenCondition() const { return carController && carController->speed > openSpeed; }

bool SpeedInteractionCarPart::CloseCondition() const { return carController && carController->speed < closeSpeed; }

void SpeedInteractionCarPart::Describe(engine::Fields& f) {
  AutomaticCarPart::Describe(f);
  f("closeSpeed", closeSpeed);
  f("openSpeed", openSpeed);
}
