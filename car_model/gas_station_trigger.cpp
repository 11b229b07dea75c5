/*
 * Reduces the enter and exit events of many colliders to one arrival and one departure of the
 * current car. Colliders that pass Counts are held in inside_; the station gets OnCarInPlace(true)
 * when no live one was held before, and OnCarInPlace(false) when none is left. The child renderer
 * is hidden in between.
 */
#include "car_model/gas_station_trigger.h"

#include <algorithm>

#include "car_model/gas_station.h"
#include "core/utilities.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

void GasStationTrigger::Awake() {
  ColliderTrigger::Awake();
  gasStation = GetComponentInParent<GasStation>(true);
  meshRenderer = GetComponentInChildren<engine::Renderer>(true);
}

void GasStationTrigger::OnDisable() { inside_.clear(); }

// Without a station there is no layer mask to test, so nothing counts; OnTriggerEnter relies on
// this when it uses gasStation unchecked.
bool GasStationTrigger::Counts(engine::Collider& other) const {
  return gasStation && TZ::Global::Utilities::IsMaskContainsLayer(gasStation->carLayer, other.gameObject().Layer()) &&
         GasStation::CurrentCarBody(other) != nullptr;
}

void GasStationTrigger::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (!Counts(other)) return;
  // Only the first of the car's body colliders brings it onto the place.
  const bool first = std::none_of(inside_.begin(), inside_.end(), [](const auto& c) { return static_cast<bool>(c); });
  inside_.emplace_back(&other);
  if (!first) return;
  if (meshRenderer) meshRenderer->SetEnabled(false);
  gasStation->OnCarInPlace(true);
}

void GasStationTrigger::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  // Matched against the list, not through Counts, so a collider recorded on entry is still taken
  // out if its layer or the current car has changed since.
  auto it = std::find_if(inside_.begin(), inside_.end(), [&](const auto& c) { return c.Get() == &other; });
  if (it == inside_.end()) return;
  inside_.erase(it);
  // The car has left only when its last body collider has.
  if (std::any_of(inside_.begin(), inside_.end(), [](const auto& c) { return static_cast<bool>(c); })) return;
  if (meshRenderer) meshRenderer->SetEnabled(true);
  if (gasStation) gasStation->OnCarInPlace(false);
}
