#include "core/scenes/mission_scene_hooks.h"

#include "core/scenes/game_controller.h"
#include "engine/object/transform.h"
#include "missions/mission_scene_services.h"

void InstallMissionSceneHooks() {
  MissionSceneServices::Hooks hooks;
  hooks.currentCar = []() -> CarManagerCar {
    GameController* driver = GameController::Instance();
    if (!driver || !driver->CurrentCar) return {};
    return CarManagerCar(driver->CurrentCar.transform->gameObject());
  };
  hooks.setPreviousCarAsCurrent = [] {
    if (GameController* driver = GameController::Instance()) driver->SetPreviousCarAsCurrent();
  };
  hooks.exitFromServicesTriggers = [] {
    if (GameController* driver = GameController::Instance()) driver->ExitFromServicesTriggers();
  };
  MissionSceneServices::Install(std::move(hooks));
}
