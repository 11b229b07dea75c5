/*
 * Turns the saved occupancy of a garage's places into a label and a selectable state; it is a
 * snapshot, so Refresh has to be called again after a place changes.
 */
#include "ownership/garage_map_toggle.h"

#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"

void GarageMapToggle::SetGarage(::Garage* garage) {
  mGarage.Reset(garage);
  Refresh();
}

void GarageMapToggle::Refresh() {
  ::Garage* garage = mGarage.Get();
  if (!garage) return;
  int taken = 0;
  for (const auto& place : garage->Places)
    if (place && !place->Free()) ++taken;
  const int places = static_cast<int>(garage->Places.size());
  if (text) text->text = engine::Format("{0} / {1}", taken, places);
  // With 2 of 3 taken the toggle is on; a garage without places gives 0 < 0 and stays off.
  if (auto* toggle = GetComponent<engine::Toggle>()) toggle->SetInteractable(taken < places);
}

void GarageMapToggle::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("text", text);
  f("mGarage", mGarage);
}
