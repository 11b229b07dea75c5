#pragma once
// The common service station (wheels, suspension, body kits, lights, performance parts), as far
// as the rest of the game drives it: its zone offers entering to the player's car, entering parks
// the car inside, and the exit button puts it at the station's exit.
#include <vector>

#include "core/trigger_body_counter.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "ownership/car_manager_car.h"
#include "ownership/car_service_base.h"

namespace engine {
class Collider;
}

class CarServiceCommon : public CarServiceBase {
 public:
  /// Where the car stands inside, and where it is put when it leaves.
  engine::Ref<engine::Transform> carPlace;
  engine::Ref<engine::Transform> exitPlace;

  void Describe(engine::Fields& f) override;
  /// The station's exit button calls ExitService.
  static void Handlers(engine::HandlerTable& h);
  void OnDisable() override;
  /// The player's current car driving into / out of the station's trigger zone.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Parks the player's current car inside, shows the station's panel and raises onEnterService.
  void EnterService() override;
  /// Puts the car at the exit, hides the panel and raises onExitService; nothing while no car is in.
  void ExitService() override;

 private:
  TriggerBodyCounter counter_;
  CarManagerCar visiting_;
};
