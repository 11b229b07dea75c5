#pragma once
// The service station's screen, as far as its panels need it: the car being serviced and the
// station it belongs to.
#include "car_model/i_car_service_ui.h"
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

class CarServiceBase;
class TuningController;

class CarServiceUI final : public engine::Behaviour, public ICarServiceUI {
 public:
  /// The tuning component of the car in the station.
  engine::Ref<TuningController> car;
  /// The station.
  engine::Ref<CarServiceBase> service;
  /// The panel that offers to enter the station, and the panel shown while the car is inside.
  engine::Ref<GUIGroup> enterServiceUI;
  engine::Ref<GUIGroup> servicePanel;

  void Describe(engine::Fields& f) override;

  TuningController* ServicedCar() override;
  /// The station's default clip on its sound source; nothing without a station.
  void PlayDefaultClip(float volume) override;
};
