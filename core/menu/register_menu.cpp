/*
 * Ties the menu's component classes to string names in the registry passed in. Each name is a
 * literal equal to its class name, so renaming a class does not change the name it is registered
 * under; both have to be edited together to stay equal.
 */
#include "core/menu/register_menu.h"

#include "core/menu/car_selection_toggle_template.h"
#include "core/menu/car_selection_ui.h"
#include "core/menu/level_selection.h"
#include "core/menu/level_selection_toggle.h"
#include "core/menu/main_menu_camera.h"
#include "core/menu/main_menu_cars_ui.h"
#include "core/menu/main_menu_controller.h"
#include "core/menu/main_menu_ui.h"
#include "engine/reflect/type_registry.h"

void RegisterMenuTypes(engine::TypeRegistry& registry) {
  registry.Register<MainMenuController>("MainMenuController");
  registry.Register<MainMenuUI>("MainMenuUI");
  registry.Register<CarSelectionUI>("CarSelectionUI");
  registry.Register<CarSelectionToggleTemplate>("CarSelectionToggleTemplate");
  registry.Register<MainMenuCarsUI>("MainMenuCarsUI");
  registry.Register<MainMenuCamera>("MainMenuCamera");
  registry.Register<LevelSelection>("LevelSelection");
  registry.Register<LevelSelectionToggle>("LevelSelectionToggle");
}
