/*
 * Pointer and scene events only set the pressed flag; Update turns it into a gradual input, and
 * disabling clears both, so a button hidden while held does not return pressed.
 */
#include "driving/vexa_ui_controller.h"

#include "driving/vexa_settings.h"
#include "engine/math/mathf.h"
#include "engine/runtime/time.h"

void Vexa_UIController::Describe(engine::Fields& f) {
  f("overrideSentsivity", overrideSentsivity);
  f("newSentsivity", newSentsivity);
}

void Vexa_UIController::Handlers(engine::HandlerTable& h) { h("OnPress", &Vexa_UIController::OnPress); }

float Vexa_UIController::sensitivity() const {
  return overrideSentsivity ? newSentsivity : Vexa_Settings::Instance().UIButtonSensitivity;
}

void Vexa_UIController::OnPointerDown(engine::PointerEventData&) { pressing = true; }

void Vexa_UIController::OnPointerUp(engine::PointerEventData&) { pressing = false; }

void Vexa_UIController::Update() {
  // At sensitivity 3 the input fills in 1/3 s and empties in 1/9 s.
  float rate = pressing ? sensitivity() : -3 * sensitivity();
  input = engine::Mathf::Clamp(input + engine::Time::deltaTime() * rate, 0, 1);
}

void Vexa_UIController::OnDisable() {
  input = 0;
  pressing = false;
}
