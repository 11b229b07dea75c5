#pragma once
// Put on a door object so that code reaching the door (by a hit or a trigger) finds which car
// part it belongs to and the part's interactive object.
#include "driving/car_accessories.h"
#include "driving/car_part_type.h"
#include "engine/object/component.h"

class CarPart;
class InteractiveCarPart;

class CarDoorHolder final : public engine::Component, public ICarDoorHolder {
 public:
  /// The type of the door's car part; CHASIS (logged) when the door has no car part.
  CarPartType type() const;
  /// The interactive object of the door's car part, or none.
  InteractiveCarPart* door() const;
  /// The door's part type, for seats in driving/.
  CarPartType DoorType() const override { return type(); }

 private:
  CarPart* Part() const;
};
