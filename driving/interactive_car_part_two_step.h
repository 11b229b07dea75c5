#pragma once
// A car part that opens in two movements (a door that swings out and then slides): the first
// over time to the open pose, the second over secondStepTime to the step-two pose; closing runs
// them backwards.
#include "driving/interactive_car_part.h"

class InteractiveCarPartTwoStep : public InteractiveCarPart {
 public:
  engine::Vector3 targetLocalPositionStepTwo;
  /// Euler angles in degrees.
  engine::Vector3 targetLocalRotationStepTwo;
  /// Seconds of the second movement.
  float secondStepTime = 0;

  engine::Routine InteractionProcess() override;
  void FinishInteraction() override;
  void Describe(engine::Fields& f) override;
};
