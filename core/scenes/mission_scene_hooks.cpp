/*
 * Fills a table of callbacks with lambdas that forward to the GameController instance, then hands
 * the table to MissionSceneServices. The lambdas capture nothing and look the instance up on every
 * call, so the table can be installed before a controller exists and follows a change of instance.
 * Without a controller the queries answer empty, false or null and the commands do nothing.
 */
#include "core/scenes/mission_scene_hooks.h"

#include "core/scenes/game_controller.h"
#include "driving/car_canvas.h"
#include "driving/fps_canvas.h"
#include "driving/vexa_camera.h"
#include "engine/object/transform.h"
#include "missions/mission_scene_services.h"

void InstallMissionSceneHooks() {
  MissionSceneServices::Hooks hooks;
  hooks.currentCar = []() -> CarManagerCar {
    GameController* driver = GameController::Instance();
    // The car is tested as well as the controller, because the return below goes through the car's
    // transform.
    if (!driver || !driver->CurrentCar) return {};
    return CarManagerCar(driver->CurrentCar.transform->gameObject());
  };
  hooks.previousCar = []() -> CarManagerCar {
    GameController* driver = GameController::Instance();
    if (!driver || !driver->PreviousCar) return {};
    return CarManagerCar(driver->PreviousCar.transform->gameObject());
  };
  hooks.setPreviousCarAsCurrent = [] {
    if (GameController* driver = GameController::Instance()) driver->SetPreviousCarAsCurrent();
  };
  hooks.exitFromServicesTriggers = [] {
    if (GameController* driver = GameController::Instance()) driver->ExitFromServicesTriggers();
  };
  hooks.isPlayerInCar = [] {
    GameController* driver = GameController::Instance();
    return driver && driver->IsPlayerInCar();
  };
  hooks.carCamera = []() -> engine::Transform* {
    GameController* driver = GameController::Instance();
    // && binds tighter than ?:, so both the controller and its camera are checked before the
    // transform's address is taken.
    return driver && driver->carCamera ? &driver->carCamera->transform() : nullptr;
  };
  hooks.carCanvas = []() -> CarCanvas* {
    GameController* driver = GameController::Instance();
    return driver ? driver->carCanvas.Get() : nullptr;
  };
  hooks.fpsCanvas = []() -> FPSCanvas* {
    GameController* driver = GameController::Instance();
    return driver ? driver->fpsCanvas.Get() : nullptr;
  };
  hooks.routineHost = []() -> engine::Behaviour* { return GameController::Instance(); };
  MissionSceneServices::Install(std::move(hooks));
}
