/*
 * Holds a list of lamps, gathered from the child objects on Awake and edited by AddLight and
 * RemoveLight, and walks it in a routine that spreads the switching over frames. The shared state
 * is routine_: SetLightsEnabled stops what it holds before starting anew, and Switch clears it
 * when done. While the component is disabled the list is walked within the call instead.
 */
#include "core/street_lights_controller.h"

#include <algorithm>

#include "core/street_light_flare.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

StreetLightsController::StreetLightsController() { streetFlares.reserve(RESERVED_FLARES); }

void StreetLightsController::Describe(engine::Fields& f) { f("enableFaders", enableFaders); }

void StreetLightsController::Handlers(engine::HandlerTable& h) {
  h("SetLightsEnabled", &StreetLightsController::SetLightsEnabled);
}

void StreetLightsController::Awake() {
  for (StreetLightFlare* flare : GetComponentsInChildren<StreetLightFlare>()) streetFlares.emplace_back(flare);
  SetLightsEnabled(false);
}

void StreetLightsController::OnDisable() {
  // Our routines end with the component, so a switch started now would never run: every lamp
  // goes off within the call.
  StopRoutine(routine_);
  routine_ = {};
  for (const engine::Ref<StreetLightFlare>& flare : streetFlares)
    if (flare) SwitchOne(*flare, false);
}

void StreetLightsController::SetLightsEnabled(bool enabled) {
  StopRoutine(routine_);
  routine_ = {};
  if (!gameObject().ActiveInHierarchy()) return;
  if (!Enabled()) {
    // A disabled component runs no routines: switch at once, as on disable.
    for (const engine::Ref<StreetLightFlare>& flare : streetFlares)
      if (flare) SwitchOne(*flare, enabled);
    return;
  }
  routine_ = StartRoutine(Switch(enabled));
}

// With enableFaders off the lamp is deactivated whatever is asked for.
void StreetLightsController::SwitchOne(StreetLightFlare& flare, bool on) const {
  flare.gameObject().SetActive(enableFaders && on);
  flare.RefreshFlare();
}

// With 250 lamps the batches are 100, 100 and 50. The handle is cleared a frame after the last
// batch, or two frames after it when the count is a multiple of 100, as the wait in the loop comes
// on top.
engine::Routine StreetLightsController::Switch(bool on) {
  int counter = 0;
  // By index: a lamp added while switching is switched too.
  for (std::size_t i = 0; i < streetFlares.size(); ++i) {
    if (StreetLightFlare* flare = streetFlares[i].Get()) SwitchOne(*flare, on);
    if (++counter == FLARES_PER_FRAME) {
      counter = 0;
      co_await engine::Wait::NextFrame();
    }
  }
  co_await engine::Wait::NextFrame();
  routine_ = {};
}

void StreetLightsController::AddLight(StreetLightFlare* flare) {
  if (!flare) return;
  for (const engine::Ref<StreetLightFlare>& f : streetFlares)
    if (f.Get() == flare) return;
  streetFlares.emplace_back(flare);
}

// Only the entry goes: the lamp keeps the state it was last switched to.
void StreetLightsController::RemoveLight(StreetLightFlare* flare) {
  std::erase_if(streetFlares, [flare](const engine::Ref<StreetLightFlare>& f) { return f.Get() == flare; });
}
