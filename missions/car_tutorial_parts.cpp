/*
 * Collects the buttons and parts of one car by searching its object tree, inactive objects
 * included. Each lookup stands alone, so a missing door, controller or tank leaves just its own
 * fields empty.
 */
#include "missions/car_tutorial_parts.h"

#include "driving/car_enter_thumb.h"
#include "driving/car_part.h"
#include "driving/car_part_thumb.h"
#include "driving/gasoline.h"
#include "driving/tank.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"

CarTutorialParts CarTutorialParts::Of(const CarManagerCar& car) {
  CarTutorialParts parts;
  if (!car || !car.gameObject) return parts;
  for (CarPart* part : car.gameObject->GetComponentsInChildren<CarPart>(true)) {
    // The first match wins; later parts of the same type are passed over.
    if (part->type == CarPartType::DOOR_FL && !parts.driverDoor) parts.driverDoor = part;
    if (part->type == CarPartType::GAS_TANK && !parts.gasTank) parts.gasTank = part;
  }
  if (parts.driverDoor) {
    const auto buttons = parts.driverDoor->GetComponentsInChildren<CarPartThumb>(true);
    if (!buttons.empty()) parts.doorThumb = buttons[0];
    // With two buttons the second is the inside one; with one or none the door's own button stands
    // in.
    parts.doorThumbInside = buttons.size() >= 2 ? buttons[1] : parts.driverDoor->carPartThumb.Get();
  }
  // Without a controller the search widens to the whole car object.
  engine::GameObject* controller = car.controller ? &car.controller->gameObject() : car.gameObject.Get();
  for (CarEnterThumb* thumb : controller->GetComponentsInChildren<CarEnterThumb>(true))
    if (thumb->action == CarEnterThumb::Type::ENTER) {
      parts.enterThumb = thumb;
      break;
    }
  if (car.gasoline)
    if (Tank* tank = car.gasoline->GasTank()) parts.gasTankThumb = tank->Thumb();
  return parts;
}
