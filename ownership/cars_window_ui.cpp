#include "ownership/cars_window_ui.h"

#include "car_model/car_state.h"
#include "core/gui_group.h"
#include "engine/object/game_object.h"
#include "engine/widgets/image.h"

void CarsWindowUI::ShowCarImages(const std::vector<const CarState*>& cars) {
  shown_ = cars;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    const CarState* car = i < cars.size() ? cars[i] : nullptr;
    slots[i]->sprite = car && car->icon ? car->icon : emptyCarSprite;
    slots[i]->SetVerticesDirty();
  }
  if (panel)
    panel->Show();
  else if (!gameObject().ActiveSelf())
    gameObject().SetActive(true);
}

void CarsWindowUI::Describe(engine::Fields& f) {
  f("slots", slots);
  f("emptyCarSprite", emptyCarSprite);
  f("panel", panel);
}
