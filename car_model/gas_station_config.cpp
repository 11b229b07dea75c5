/*
 * Lists a configuration's fields for reflection and, on activation, hands its pistol and rope
 * poses to its pump; a configuration without a pump does nothing.
 */
#include "car_model/gas_station_config.h"

#include "car_model/gas_station_place.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"

void GasStationConfig::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("type", type);
  f("place", place);
  f("pistolRootPosition", pistolRootPosition);
  f("triggerPosition", triggerPosition);
  f("ropeRootPosition", ropeRootPosition);
  f("refuellingClip", refuellingClip);
  f("breakHoseClip", breakHoseClip);
}

void GasStationConfig::Activate() {
  if (place) place->Activate(pistolRootPosition.Get(), ropeRootPosition.Get());
}
