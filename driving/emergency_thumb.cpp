/*
 * Keeps the toggle and the car's indicators in step both ways: a switch sets the car, and the
 * car's change event updates the toggle. Awake has to find the car before OnEnable can subscribe
 * to it.
 */
#include "driving/emergency_thumb.h"

using IndicatorsOn = Vexa_CarControllerV3::IndicatorsOn;

void EmergencyThumb::Awake() {
  InteractiveToggleThumb::Awake();
  car = GetComponentInParent<Vexa_CarControllerV3>();
  if (!car) WarnMissingOnce("Vexa_CarControllerV3 in its parents");
}

void EmergencyThumb::OnEnable() {
  InteractiveToggleThumb::OnEnable();
  if (car) {
    // The subscribed car is remembered apart from the public field, so OnDisable unsubscribes from
    // the same one even if car was reassigned meanwhile.
    listened_ = car;
    listened_->onIndicatorsChanged.Subscribe(this, &EmergencyThumb::OnIndicatorsChanged);
  }
}

void EmergencyThumb::OnDisable() {
  if (listened_) listened_->onIndicatorsChanged.Unsubscribe(this, &EmergencyThumb::OnIndicatorsChanged);
  listened_.Reset();
  InteractiveToggleThumb::OnDisable();
}

void EmergencyThumb::OnIndicatorsChanged(IndicatorsOn mode) {
  // Follow changes made elsewhere (the in-car display) without sending them back.
  if (toggle) ShowValue(mode == IndicatorsOn::All);
}

void EmergencyThumb::OnThumbCreated(engine::RectTransform& element) {
  InteractiveToggleThumb::OnThumbCreated(element);
  // Events that came while there was no toggle were skipped, so a new element reads the present
  // mode.
  if (car) ShowValue(car->indicatorsOn() == IndicatorsOn::All);
}

void EmergencyThumb::OnToggleValueChanged(bool value) {
  InteractiveToggleThumb::OnToggleValueChanged(value);
  if (car) car->SetIndicatorsOn(value ? IndicatorsOn::All : IndicatorsOn::Off);
}
