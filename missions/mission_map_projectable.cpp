#include "missions/mission_map_projectable.h"

#include "engine/reflect/fields.h"
#include "missions/mission.h"

void MissionMapProjectable::Describe(engine::Fields& f) {
  MapProjectable::Describe(f);
  f("mission", mission);
}

void MissionMapProjectable::Awake() {
  if (!mission) mission.Reset(GetComponentInParent<Mission>());
}
