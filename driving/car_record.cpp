#include "driving/car_record.h"

#include "driving/car_accessories.h"
#include "driving/car_behaviour.h"
#include "driving/i_car_state_holder.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace {
CarRecord::Lookups& Installed() {
  static CarRecord::Lookups lookups;
  return lookups;
}
}  // namespace

void CarRecord::InstallLookups(Lookups lookups) { Installed() = std::move(lookups); }
void CarRecord::UninstallLookups() { Installed() = {}; }

CarRecord::CarRecord(engine::GameObject& car)
    : controller(car.GetComponent<Vexa_CarControllerV3>()),
      enterExit(car.GetComponent<Vexa_EnterExitCar>()),
      behaviour(car.GetComponent<CarBehaviour>()),
      horn(car.GetComponentInChildren<ICarHorn>(true)),
      transform(&car.transform()),
      stateHolder(car.GetComponent<ICarStateHolder>()) {
  const Lookups& lookups = Installed();
  if (lookups.policeBlinkers) {
    for (engine::Component* c : lookups.policeBlinkers(car)) policeBlinkers.emplace_back(c);
  }
  if (lookups.networkView) nexoView = lookups.networkView(car);
  if (controller) engineType = controller->engineType;
}
