/*
 * Registers the scene behaviours by name, then wires callbacks that lead back to GameController
 * for missions, the debug screen and the interactive map. The debug and map callbacks find the
 * world and the controller on each call and answer null when either is absent, so registration
 * does not need a running scene.
 */
#include "core/scenes/register_core_scenes.h"

#include "city/interactive_map.h"
#include "core/scenes/game_controller.h"
#include "core/scenes/death_manager.h"
#include "core/scenes/drowning_controller.h"
#include "core/scenes/drowning_trigger.h"
#include "core/scenes/drowning_ui.h"
#include "core/scenes/game_save_conflict_ui.h"
#include "core/scenes/game_saving_ui.h"
#include "core/scenes/init_controller.h"
#include "core/scenes/mission_scene_hooks.h"
#include "core/scenes/save_game_ui.h"
#include "driving/vexa_car_controller_v3.h"
#include "ui/debug_screen.h"

void RegisterCoreScenesTypes(engine::TypeRegistry& registry) {
  registry.Register<InitController>("InitController");
  registry.Register<GameController>("GameController");
  registry.Register<GameSaveConflictUI>("GameSaveConflictUI");
  registry.Register<GameSavingUI>("GameSavingUI");
  registry.Register<SaveGameUI>("SaveGameUI");
  registry.Register<DrowningController>("DrowningController");
  registry.Register<DrowningTrigger>("DrowningTrigger");
  registry.Register<DrowningUI>("DrowningUI");
  registry.Register<DeathManager>("DeathManager");
  InstallMissionSceneHooks();
  // The debug screen works on the driver's current car.
  DebugScreen::Hooks().currentCar = []() -> engine::GameObject* {
    if (!engine::World::TryCurrent()) return nullptr;
    GameController* driver = GameController::Instance();
    // Tests the car's controller rather than the car itself, since the object returned is reached
    // through that controller.
    if (!driver || !driver->CurrentCar.controller) return nullptr;
    return &driver->CurrentCar.controller->gameObject();
  };
  // Markers that go on every map read the driver's list, even before the driver woke.
  InteractiveMap::InstallDriverMaps([]() -> const std::vector<engine::Ref<InteractiveMap>>* {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    GameController* driver = GameController::Instance();
    if (!driver) driver = world->FindObjectOfType<GameController>(true);
    // Gives the address of the list itself, not a copy, so a caller should not keep it past the
    // controller's life. Null means no world or no controller, which differs from an empty list.
    return driver ? &driver->Maps() : nullptr;
  });
}
