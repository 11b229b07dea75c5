#include "ownership/car_service_common.h"

#include "car_model/gas_station.h"
#include "car_model/tuning_controller.h"
#include "driving/play_scene_services.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_actions_base.h"

void CarServiceCommon::Describe(engine::Fields& f) {
  CarServiceBase::Describe(f);
  f("carPlace", carPlace);
  f("exitPlace", exitPlace);
}

void CarServiceCommon::Handlers(engine::HandlerTable& h) { h("ExitService", &CarServiceCommon::ExitService); }

void CarServiceCommon::OnDisable() { counter_.Clear(); }

void CarServiceCommon::OnTriggerEnter(engine::Collider& other) {
  if (!GasStation::CurrentCarBody(other) || !counter_.Enter(other)) return;
  if (uiActions && !IsCarInService()) uiActions->OnPlayerInCarService(true);
}

void CarServiceCommon::OnTriggerExit(engine::Collider& other) {
  if (!counter_.Exit(other)) return;
  if (uiActions && !IsCarInService()) uiActions->OnPlayerInCarService(false);
}

void CarServiceCommon::EnterService() {
  if (IsCarInService()) return;
  const CarRecord* current = PlaySceneServices::CurrentCar();
  if (!current || !current->transform) {
    engine::Debug::LogWarning("Service station {0}: no player car to take in", gameObject().Name());
    return;
  }
  visiting_ = CarManagerCar(current->transform->gameObject());
  car_ = visiting_.tuningController;
  if (carPlace) visiting_.PlaceAt(*carPlace);
  if (ui) {
    ui->car = car_;
    if (ui->servicePanel) ui->servicePanel->Show();
  }
  onEnterService.Raise(this);
}

void CarServiceCommon::ExitService() {
  if (!visiting_) return;
  if (exitPlace) visiting_.PlaceAt(*exitPlace);
  if (ui) {
    ui->car.Reset();
    if (ui->servicePanel) ui->servicePanel->Hide();
  }
  visiting_ = {};
  car_.Reset();
  SetPlayerInServiceTrigger(false);
  onExitService.Raise(this);
}
