#include "ownership/car_service_ui.h"

#include "car_model/tuning_controller.h"
#include "ownership/car_service_base.h"

void CarServiceUI::Describe(engine::Fields& f) {
  f("car", car);
  f("service", service);
  f("enterServiceUI", enterServiceUI);
  f("servicePanel", servicePanel);
}

TuningController* CarServiceUI::ServicedCar() { return car.Get(); }

void CarServiceUI::PlayDefaultClip(float volume) {
  if (service) service->PlayClip(service->defaultClip, volume);
}
