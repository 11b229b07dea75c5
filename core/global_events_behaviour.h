#pragma once
// Five raisers of the event hub as operations that scene controls and animation events bind to.
#include "core/global_events.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"

class GlobalEventsBehaviour : public engine::Behaviour {
 public:
  void OnPlayerEnterCar(Vexa_EnterExitCar* car) { GlobalEvents::OnPlayerInCarStateChanged(true, car); }
  void OnPlayerExitCar(Vexa_EnterExitCar* car) { GlobalEvents::OnPlayerInCarStateChanged(false, car); }
  void OnCarHorn(Vexa_CarControllerV3* car) { GlobalEvents::OnCarHorn(car); }
  void SetInteractiveUIVisible(bool value) { GlobalEvents::SetInteractiveUIVisible(value); }
  void SwitchScene(int scene) { GlobalEvents::OnIntentToSwitchScene(scene); }

  /// The operations whose argument scene files can pass by value. The car operations take
  /// components of the driving layer and are called from code.
  static void Handlers(engine::HandlerTable& h) {
    h("SetInteractiveUIVisible", &GlobalEventsBehaviour::SetInteractiveUIVisible);
    h("SwitchScene", &GlobalEventsBehaviour::SwitchScene);
  }
};
