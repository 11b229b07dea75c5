#include "ownership/car_service_ui_actions_base.h"

#include "ownership/car_service_base.h"
#include "ownership/car_service_ui.h"

void CarServiceUIActionsBase::Describe(engine::Fields& f) { f("service", service); }

void CarServiceUIActionsBase::Handlers(engine::HandlerTable& h) {
  h("OnEnterService", &CarServiceUIActionsBase::OnEnterService);
}

void CarServiceUIActionsBase::OnPlayerInCarService(bool inService) {
  if (!service) return;
  service->SetPlayerInServiceTrigger(inService);
  if (service->ui && service->ui->enterServiceUI) service->ui->enterServiceUI->SetVisible(inService);
}

void CarServiceUIActionsBase::OnEnterService() {
  if (!service) return;
  if (service->ui && service->ui->enterServiceUI) service->ui->enterServiceUI->Hide();
  service->EnterService();
}
