#pragma once
// The parts and buttons of a car that the guided missions point the player at: the driver door
// with its outside and inside handles, the enter button, and the fuel flap with its button. A
// part the car lacks stays none; the missions skip what needs it.
#include "engine/object/ref.h"
#include "ownership/car_manager_car.h"

class CarEnterThumb;
class CarPart;
class CarPartThumb;

struct CarTutorialParts {
  /// The front left door.
  engine::Ref<CarPart> driverDoor;
  /// The first button under the driver door.
  engine::Ref<CarPartThumb> doorThumb;
  /// The second button under the driver door; with a single one, the door's own button.
  engine::Ref<CarPartThumb> doorThumbInside;
  /// The enter button under the car's vehicle controller.
  engine::Ref<CarEnterThumb> enterThumb;
  /// The fuel flap and the button of the car's tank.
  engine::Ref<CarPart> gasTank;
  engine::Ref<CarPartThumb> gasTankThumb;

  /// Finds them on the car (inactive objects included); all none for no car.
  static CarTutorialParts Of(const CarManagerCar& car);
};
