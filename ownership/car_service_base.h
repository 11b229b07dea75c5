#pragma once
// The base of the service stations: what the rest of the game sees of a station so far
// (whether a car is inside it, and the enter and exit events).
#include "core/i_car_service.h"
#include "engine/runtime/event.h"

class TuningController;

class CarServiceBase : public ICarService {
 public:
  /// The player's car has entered a station / has left it.
  static inline engine::Event<CarServiceBase*> onEnterService;
  static inline engine::Event<CarServiceBase*> onExitService;

  /// The tuning component of the car in the station; none outside a visit.
  TuningController* car() const { return car_; }
  /// A car is inside the station.
  bool IsCarInService() const override { return car_ != nullptr; }

 protected:
  TuningController* car_ = nullptr;
};
