#pragma once
// Something a parking place does to the mission car when the player completes that place (not
// the course's last place): the parking mission runs every action on the place's object.
#include "engine/object/behaviour.h"
#include "ownership/car_manager_car.h"

class Mission;

class ParkingPointAction : public engine::Behaviour {
 public:
  /// Run by the parking mission when the place is completed.
  virtual void DoAction(Mission& mission, CarManagerCar& currentCar) = 0;
};
