/*
 * Hides the car selection on waking, then shows it on request and hands the chosen car to a stored
 * callback.
 */
#include "core/menu/main_menu_ui.h"

#include "core/menu/car_selection_ui.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void MainMenuUI::Describe(engine::Fields& f) { f("carSelectionUI", carSelectionUI); }

void MainMenuUI::Awake() {
  if (carSelectionUI) carSelectionUI->gameObject().SetActive(false);
}

void MainMenuUI::SelectCar(std::vector<const CarState*> cars, CarCallback callback) {
  onCarSelected_ = std::move(callback);
  if (!carSelectionUI) return;
  carSelectionUI->gameObject().SetActive(true);
  // The stored callback is looked up when a car is chosen, not when the screen opens.
  carSelectionUI->Show(std::move(cars), [this](const CarState& car) {
    if (onCarSelected_) onCarSelected_(car);
  });
}
