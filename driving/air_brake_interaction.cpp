/*
 * Adds the brake input to the speed rules: both must hold to open, either one closes.
 */
#include "driving/air_brake_interaction.h"

#include "driving/vexa_car_controller_v3.h"

bool AirBrakeInteraction::OpenCondition() const {
  return SpeedInteractionCarPart::OpenCondition() && carController->brakeInput > EPSILON;
}

bool AirBrakeInteraction::CloseCondition() const {
  // An input of exactly EPSILON neither opens nor closes the brake.
  return SpeedInteractionCarPart::CloseCondition() || (carController && carController->brakeInput < EPSILON);
}
