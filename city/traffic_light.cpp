/*
 * Turns a phase into three lamp events, at most one of which carries true. SetState stores the
 * phase, switches the lamps and then tells the listeners, so they find the lamps already changed.
 */
#include "city/traffic_light.h"

#include "engine/reflect/fields.h"

// Active is left as it is: on an unlit light all three lamps still get false.
void TrafficLight::SetState(CrosswalkPhaseState newState) {
  set_ = true;
  state = newState;
  UpdateState();
  onStateChanged.Raise(this, state);
}

void TrafficLight::UpdateState() {
  onRedLightActive.Invoke(Active && state == CrosswalkPhaseState::RED);
  onYelowLightActive.Invoke(Active && state == CrosswalkPhaseState::YELLOW);
  onGreenLightActive.Invoke(Active && state == CrosswalkPhaseState::GREEN);
}

void TrafficLight::Awake() {
  // A light that wakes after its controller has already set it keeps what it shows.
  if (set_) return;
  Active = false;
  UpdateState();
}

void TrafficLight::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("state", state);
  f("onRedLightActive", onRedLightActive);
  f("onYelowLightActive", onYelowLightActive);
  f("onGreenLightActive", onGreenLightActive);
}
