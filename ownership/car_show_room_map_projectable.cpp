/*
 * Connects a show-room to its map marker. Each applied projection wires the marker's button again
 * and reads the new-car count afresh; a press hands the show-room's catalogue entries to the cars
 * window found on enable.
 */
#include "ownership/car_show_room_map_projectable.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ownership/car_show_room.h"
#include "ownership/car_show_room_marker_holder.h"
#include "ownership/cars_window_ui.h"

void CarShowRoomMapProjectable::OnEnable() {
  carsWindow = GetComponentOnMaps<CarsWindowUI>();
  MapProjectable::OnEnable();
}

void CarShowRoomMapProjectable::OnApplyProjection(engine::GameObject& marker) {
  MapProjectable::OnApplyProjection(marker);
  if (!showRoom) showRoom = GetComponentInParent<CarShowRoom>(true);
  if (auto* button = marker.GetComponentInChildren<engine::Button>(true)) {
    // A projection can be applied repeatedly; without this, one press would run OnInteract several
    // times.
    button->onClick.RemoveAllListeners();
    // The reference is tested on each press because the button may outlive this component.
    button->onClick.AddListener([self = engine::Ref<CarShowRoomMapProjectable>(this)] {
      if (self) self->OnInteract();
    });
  }
  const int newCars = showRoom ? showRoom->NewCars() : 0;
  // Both 0 and -1 (never counted) hide the badge and release the marker.
  holdInMap = newCars > 0;
  auto* holder = marker.GetComponentInChildren<CarShowRoomMarkerHolder>(true);
  if (!holder || !holder->newUI) return;
  holder->newUI->SetActive(newCars > 0);
  if (auto* text = holder->newUI->GetComponentInChildren<engine::Text>(true)) {
    text->text = std::to_string(newCars);
    text->SetVerticesDirty();
  }
}

void CarShowRoomMapProjectable::OnInteract() {
  if (!carsWindow || !showRoom) return;
  carsWindow->ShowCarImages(showRoom->CarStates());
}

void CarShowRoomMapProjectable::Describe(engine::Fields& f) {
  MapProjectable::Describe(f);
  f("showRoom", showRoom);
}
