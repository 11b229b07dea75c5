#pragma once
// An automatic car part driven by the car's speed (a flap that rises at speed): opens above
// openSpeed and closes below closeSpeed, in the vehicle controller's speed unit.
#include "driving/automatic_car_part.h"

class Vexa_CarControllerV3;

class SpeedInteractionCarPart : public AutomaticCarPart {
 public:
  float closeSpeed = 0;
  float openSpeed = 0;
  /// The vehicle controller in the parents, found at creation.
  engine::Ref<Vexa_CarControllerV3> carController;

  void Awake() override;
  bool OpenCondition() const override;
  bool CloseCondition() const override;
  void Describe(engine::Fields& f) override;
};
