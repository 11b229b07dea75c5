/*
 * Presents a garage on the map as a toggle whose look and selectability follow the garage's lock
 * and free places. Creating a marker binds its GarageMapToggle to the garage; applying the
 * projection sets the icon, the colours and whether it can be selected. While enabled, it
 * refreshes on garage unlocks and on cars given a place, whichever garage they concern.
 */
#include "ownership/garage_show_room_map_projectable.h"

#include "engine/object/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage.h"
#include "ownership/garage_map_toggle.h"

void GarageShowRoomMapProjectable::Awake() {
  MapProjectable::Awake();
  garage_ = GetComponent<Garage>();
}

void GarageShowRoomMapProjectable::OnEnable() {
  MapProjectable::OnEnable();
  Garage::onGarageUnlocked.Subscribe(this, &GarageShowRoomMapProjectable::OnGarageUnlocked);
  CarManagerV2::onCarPlacesToGarage.Subscribe(this, &GarageShowRoomMapProjectable::OnCarPlacesToGarage);
}

void GarageShowRoomMapProjectable::OnDisable() {
  MapProjectable::OnDisable();
  Garage::onGarageUnlocked.Unsubscribe(this, &GarageShowRoomMapProjectable::OnGarageUnlocked);
  CarManagerV2::onCarPlacesToGarage.Unsubscribe(this, &GarageShowRoomMapProjectable::OnCarPlacesToGarage);
}

void GarageShowRoomMapProjectable::OnGarageUnlocked(Garage*) { Refresh(); }

void GarageShowRoomMapProjectable::OnCarPlacesToGarage(const CarState*, GaragePlace*) { Refresh(); }

void GarageShowRoomMapProjectable::OnCreateProjection(engine::GameObject& marker) {
  auto* toggle = marker.GetComponent<GarageMapToggle>();
  if (!toggle) toggle = marker.GetComponentInChildren<GarageMapToggle>(true);
  if (toggle) toggle->SetGarage(garage_.Get());
}

void GarageShowRoomMapProjectable::OnApplyProjection(engine::GameObject& marker) {
  auto* toggle = marker.GetComponent<engine::Toggle>();
  if (!toggle) toggle = &marker.AddComponent<engine::Toggle>();
  // Without a garage component the marker is treated as locked.
  const bool unlocked = garage_ && garage_->Unlocked();
  if (auto* image = dynamic_cast<engine::Image*>(toggle->targetGraphic.Get())) {
    image->sprite = icon;
    // A channel of 0.8 becomes 0.24 while locked.
    image->color = color.Evaluate(0) * (unlocked ? 1.0f : LOCKED_COLOR_FACTOR);
    image->SetVerticesDirty();
  }
  if (auto* check = dynamic_cast<engine::Image*>(toggle->graphic.Get())) {
    check->sprite = icon;
    check->color = color.Evaluate(1);
    check->SetVerticesDirty();
  }
  // Has to precede the garage toggle's refresh, which may switch selection off again when the
  // places are full. A locked garage skips that refresh, because it looks only at free places and
  // could switch the toggle on.
  toggle->SetInteractable(unlocked);
  // An unlocked garage's toggle still takes a car only while a place is free.
  if (unlocked)
    if (auto* garageToggle = marker.GetComponentInChildren<GarageMapToggle>(true)) garageToggle->Refresh();
  marker.transform().SetLocalScale(engine::Vector3(markerScale, markerScale, markerScale));
}
