#pragma once
// The cabin's horn button: a press honks the car's horn and raises the global horn event.
#include "driving/car_accessories.h"
#include "driving/interactive_button_thumb.h"

class Vexa_CarControllerV3;

class HornThumb : public InteractiveButtonThumb {
 public:
  /// The car's controller in the parents and its horn among the controller's children, found at
  /// creation.
  engine::Ref<Vexa_CarControllerV3> car;
  engine::Ref<ICarHorn> horn;

  void Awake() override;
  void OnInteract() override;
};
