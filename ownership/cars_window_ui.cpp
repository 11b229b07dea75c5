/*
 * Fills a fixed row of picture slots from a list of cars, then shows the window and picks its
 * content height. A null car is a free place and still takes a slot, while slots past the end of
 * the list are switched off.
 */
#include "ownership/cars_window_ui.h"

#include "car_model/car_state.h"
#include "core/gui_group.h"
#include "core/text_localization.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ownership/garage_car_image.h"

void CarsWindowUI::ShowCarImages(const std::vector<const CarState*>& cars) {
  // The pointers are kept, not the cars, so the cars must outlive their use through ShownCars.
  shown_ = cars;
  for (std::size_t i = 0; i < images.size(); ++i) {
    GarageCarImage* slot = images[i].Get();
    // A missing slot still uses up its index, so the car at that place is not drawn.
    if (!slot) continue;
    const bool used = i < cars.size();
    if (used) {
      const CarState* car = cars[i];
      if (slot->icon) {
        slot->icon->sprite = car ? car->bigIcon : emptyCarImage;
        const float c = car ? 1.0f : EMPTY_DIM;
        // The factor goes into alpha too, so an empty slot is both darker and more transparent.
        slot->icon->color = engine::Color(c, c, c, c);
        slot->icon->SetVerticesDirty();
      }
      if (slot->carName) {
        slot->carName->text = car ? TextLocalization::Localize(car->id) : std::string();
        slot->carName->SetVerticesDirty();
      }
    }
    slot->gameObject().SetActive(used);
  }
  if (guiGroup)
    guiGroup->Show();
  else if (!gameObject().ActiveSelf())
    gameObject().SetActive(true);
  // Free places count: 8 entries give height 300, 9 give 720.
  if (content) content->sizeDelta = cars.size() < SCROLL_FROM ? NoScrollSize : ScrollSize;
}

void CarsWindowUI::Hide() {
  if (guiGroup)
    guiGroup->Hide();
  else
    gameObject().SetActive(false);
}

void CarsWindowUI::Describe(engine::Fields& f) {
  f("images", images);
  f("emptyCarImage", emptyCarImage);
  f("guiGroup", guiGroup);
  f("content", content);
}

void CarsWindowUI::Handlers(engine::HandlerTable& h) { h("Hide", &CarsWindowUI::Hide); }
