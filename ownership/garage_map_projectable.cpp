/*
 * Fills in a garage's map marker and refreshes it when the garage or its contents may have
 * changed. The refresh handlers do not look at which garage or car an event was about. A click
 * reads the garage's places and hands their car states to the cars window.
 */
#include "ownership/garage_map_projectable.h"

#include "core/global_events.h"
#include "engine/object/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ownership/car_manager_v2.h"
#include "ownership/cars_window_ui.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"

void GarageMapProjectable::OnEnable() {
  // Found before the base enable, so a marker applied during it can already read the garage's
  // lock.
  garage_ = GetComponent<Garage>();
  carsWindow_ = GetComponentOnMaps<CarsWindowUI>();
  MapProjectable::OnEnable();
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &GarageMapProjectable::OnPlayerInCarStateChanged);
  Garage::onGarageUnlocked.Subscribe(this, &GarageMapProjectable::OnGarageUnlocked);
  CarManagerV2::onCarPlacesToGarage.Subscribe(this, &GarageMapProjectable::OnCarPlacesToGarage);
}

void GarageMapProjectable::OnDisable() {
  MapProjectable::OnDisable();
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &GarageMapProjectable::OnPlayerInCarStateChanged);
  Garage::onGarageUnlocked.Unsubscribe(this, &GarageMapProjectable::OnGarageUnlocked);
  CarManagerV2::onCarPlacesToGarage.Unsubscribe(this, &GarageMapProjectable::OnCarPlacesToGarage);
}

void GarageMapProjectable::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar*) {
  if (inCar) Refresh();
}

void GarageMapProjectable::OnGarageUnlocked(Garage*) { Refresh(); }

void GarageMapProjectable::OnCarPlacesToGarage(const CarState*, GaragePlace*) { Refresh(); }

void GarageMapProjectable::OnApplyProjection(engine::GameObject& marker) {
  auto* button = marker.GetComponent<engine::Button>();
  if (!button) button = &marker.AddComponent<engine::Button>();
  if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.Get())) {
    image->sprite = icon;
    image->SetVerticesDirty();
  }
  button->SetInteractable(garage_ && garage_->Unlocked());
  // Applying to a marker that already has a listener would otherwise make one click show the
  // window twice.
  button->onClick.RemoveAllListeners();
  // The button may outlive this component, so the click holds a reference it can test instead of a
  // bare pointer.
  button->onClick.AddListener([self = engine::Ref<GarageMapProjectable>(this)] {
    if (self) self->OnInteract();
  });
  marker.transform().SetLocalScale(engine::Vector3(markerScale, markerScale, markerScale));
  if (auto* label = marker.GetComponentInChildren<engine::Text>(true)) label->gameObject().SetActive(false);
}

void GarageMapProjectable::OnInteract() {
  if (!carsWindow_ || !garage_) return;
  // The places are read now: a car put in since the marker was made is shown too.
  std::vector<const CarState*> cars;
  // An empty place adds a null, so the list keeps one entry per place in the same order.
  for (const auto& place : garage_->Places) cars.push_back(place ? place->CarState : nullptr);
  carsWindow_->ShowCarImages(cars);
}
