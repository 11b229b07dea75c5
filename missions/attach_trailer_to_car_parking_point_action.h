#pragma once
// Hitches a trailer standing in the course to the mission car.
#include "engine/object/ref.h"
#include "missions/parking_point_action.h"

class Trailer;

class AttachTrailerToCarParkingPointAction final : public ParkingPointAction {
 public:
  /// A trailer placed in the course.
  engine::Ref<Trailer> trailer;

  void Describe(engine::Fields& f) override;
  /// Hitches the trailer to the first hitch under the car; logs when the car has none.
  void DoAction(Mission& mission, CarManagerCar& currentCar) override;
};
