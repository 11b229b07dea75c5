/*
 * Show rebuilds the list of available cars, puts the index on the stored current car and starts
 * the cover's fade. The arrow handlers go through Move, which wraps the index, refreshes the
 * arrows and current car, and raises the event. Show itself raises nothing, so a listener hears
 * only of moves.
 */
#include "core/menu/main_menu_cars_ui.h"

#include <algorithm>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/canvas_group.h"

void MainMenuCarsUI::Describe(engine::Fields& f) {
  f("ui", ui);
  f("fade", fade);
  f("leftButton", leftButton);
  f("rightButton", rightButton);
  f("selectButton", selectButton);
  f("fadeOutWait", fadeOutWait);
  f("fadeOutTimeStep", fadeOutTimeStep);
  f("fadeOutValueStep", fadeOutValueStep);
}

void MainMenuCarsUI::Handlers(engine::HandlerTable& h) {
  h("OnLeftPressed", &MainMenuCarsUI::OnLeftPressed);
  h("OnRightPressed", &MainMenuCarsUI::OnRightPressed);
}

void MainMenuCarsUI::Show() {
  if (ui) ui->Show();
  // The list holds pointers into the catalogue's own elements, so it is valid only while that
  // vector stays put.
  cars_.clear();
  if (auto* catalogue = CarSettings::Instance())
    for (const CarState& car : catalogue->cars)
      if (car.Available()) cars_.push_back(&car);
  // A stored car outside the owned ones (changed from outside) starts the browser at the first.
  currentCarIndex_ = 0;
  const std::string current = GameState::CurrentCar();
  for (int i = 0; i < static_cast<int>(cars_.size()); ++i)
    if (cars_[i]->id == current) currentCarIndex_ = i;
  Refresh();
  if (fade) fade->alpha = 1;
  // A fade left from an earlier opening would lower the alpha alongside the new one.
  if (fadeRoutine_) StopRoutine(fadeRoutine_);
  fadeRoutine_ = StartRoutine(FadeOut());
}

void MainMenuCarsUI::Hide() {
  if (ui) ui->Hide();
}

void MainMenuCarsUI::OnDisable() {
  StopAllRoutines();
  fadeRoutine_ = {};
}

void MainMenuCarsUI::OnLeftPressed() { Move(-1); }
void MainMenuCarsUI::OnRightPressed() { Move(1); }

void MainMenuCarsUI::Move(int step) {
  // An empty list would make the modulo below divide by zero.
  if (cars_.empty()) return;
  const int count = static_cast<int>(cars_.size());
  // Adding count keeps a step left from going negative: index 0 of 3 gives (-1 + 3) % 3 = 2.
  currentCarIndex_ = ((currentCarIndex_ + step) % count + count) % count;
  Refresh();
  if (currentCar_) onCarSelected.Raise(*currentCar_);
}

void MainMenuCarsUI::Refresh() {
  const bool several = cars_.size() > 1;
  if (leftButton) leftButton->SetActive(several);
  if (rightButton) rightButton->SetActive(several);
  currentCar_ = cars_.empty() ? nullptr : cars_[currentCarIndex_];
}

engine::Routine MainMenuCarsUI::FadeOut() {
  co_await engine::Wait::Seconds(fadeOutWait);
  // With the default values the cover stays full for 0.5 s, then clears in about ten steps of 0.05
  // s.
  while (fade && fade->alpha > 0) {
    co_await engine::Wait::Seconds(fadeOutTimeStep);
    if (fade) fade->alpha = std::max(0.0f, fade->alpha - fadeOutValueStep);
  }
}
