/*
 * Counts the lamps of the current world's street-light controller, how many are lit and how many
 * flares show, and words the counts as one log line.
 */
#include "apps/drivo/street_lights_report.h"

#include "core/street_light_flare.h"
#include "core/street_lights_controller.h"
#include "engine/engine.h"
#include "engine/render/lens_flare.h"

namespace drivo {

bool ReadStreetLights(StreetLightsState& out) {
  engine::World* world = engine::World::TryCurrent();
  const StreetLightsController* c = world ? world->FindObjectOfType<StreetLightsController>() : nullptr;
  if (!c) return false;
  // Cleared only once a controller is found, so a false return leaves the caller's state
  // untouched.
  out = {};
  out.switching = c->IsSwitching();
  for (const auto& flare : c->streetFlares) {
    if (!flare) continue;
    ++out.lamps;
    // Skipping unlit lamps here keeps flares <= on <= lamps.
    if (!flare->gameObject().ActiveInHierarchy()) continue;
    ++out.on;
    if (flare->Flare() && flare->Flare()->IsActiveAndEnabled()) ++out.flares;
  }
  return true;
}

std::string StreetLightsReport(const StreetLightsState& s) {
  return engine::Format("Street lights: {0} of {1} lamps on, {2} flares active{3}", s.on, s.lamps, s.flares,
                        s.switching ? " (switching)" : "");
}

}  // namespace drivo
