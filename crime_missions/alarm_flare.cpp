#include "crime_missions/alarm_flare.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void AlarmFlare::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("maxBrightness", maxBrightness);
  f("flare", flare);
}

void AlarmFlare::Awake() {
  if (!flare) flare = GetComponent<DirectionalLensFlare>();
  alarmSystem = GetComponentInParent<AlarmSystem>(true);
}

void AlarmFlare::Update() {
  // Follows the lit half whether or not the alarm is on, so a silenced alarm may stay lit.
  if (flare && alarmSystem) flare->brightness = alarmSystem->emit ? maxBrightness : 0;
}
