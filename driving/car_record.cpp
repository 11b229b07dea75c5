/*
 * Looks up a car's components and keeps references to them for later use; the lookups given true
 * also search the objects below the car, inactive ones included.
 */
#include "driving/car_record.h"

#include "driving/car_accessories.h"
#include "driving/car_behaviour.h"
#include "driving/gasoline.h"
#include "driving/i_car_state_holder.h"
#include "driving/i_police_blinker.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

CarRecord::CarRecord(engine::GameObject& car)
    : controller(car.GetComponent<Vexa_CarControllerV3>()),
      enterExit(car.GetComponent<Vexa_EnterExitCar>()),
      behaviour(car.GetComponent<CarBehaviour>()),
      horn(car.GetComponentInChildren<ICarHorn>(true)),
      transform(&car.transform()),
      gasoline(car.GetComponent<Gasoline>()),
      nexoView(car.GetComponentInChildren<engine::net::NetworkView>(true)),
      stateHolder(car.GetComponent<ICarStateHolder>()) {
  for (IPoliceBlinker* bar : car.GetComponentsInChildren<IPoliceBlinker>(true)) policeBlinkers.emplace_back(bar);
  // Copied once here, so a later change of the controller's engineType does not reach a record
  // already made.
  if (controller) engineType = controller->engineType;
}
