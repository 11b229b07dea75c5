#pragma once
// What the interface layer may ask of the car camera, which lives above it (driving/): whether it
// looks from inside the car, and a class-wide event when its view changes. The car camera
// implements it; interface components find it on their object with GetComponent<ICarCamera>().
#include "engine/runtime/world_event.h"

class ICarCamera {
 public:
  virtual ~ICarCamera() = default;
  /// True while the camera looks from inside the car (first-person view).
  virtual bool IsFirstPerson() const = 0;

  /// Raised by a car camera after every change of its view, with whether it now looks from inside.
  static inline engine::WorldEvent<ICarCamera*, bool> onViewChanged;
};
