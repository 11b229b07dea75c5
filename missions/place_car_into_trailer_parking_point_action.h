#pragma once
// Loads a catalogue car's display model onto the trailer hitched to the mission car.
#include <string>

#include "engine/math/vector3.h"
#include "missions/parking_point_action.h"

class PlaceCarIntoTrailerParkingPointAction final : public ParkingPointAction {
 public:
  /// Catalogue id of the loaded car.
  std::string carId;
  /// Its pose on the trailer; Euler angles in degrees.
  engine::Vector3 localPosition;
  engine::Vector3 localRotation;

  void Describe(engine::Fields& f) override;
  /// Puts the car's garage model under the first trailer of the car; logs when there is none.
  void DoAction(Mission& mission, CarManagerCar& currentCar) override;
};
