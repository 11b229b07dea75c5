#pragma once
// The sound station: a subwoofer in the car's trunk and its colour. A car whose trunk is at the
// front is viewed from the other side.
#include "car_model/i_car_service_sound.h"
#include "ownership/car_service_base.h"

class CarServiceSound : public CarServiceBase, public ICarServiceSound {
 public:
  void SetCamera() override;
  void SetSubwoofer(int index) override;
  void SetSubwooferColor(const engine::Color& color) override;
};
