/*
 * Lets a scene object find its mission among its parents, unless one is set, and attach itself on
 * waking.
 */
#include "missions/mission_object.h"

#include "engine/reflect/fields.h"
#include "missions/mission.h"

void MissionObject::Describe(engine::Fields& f) {
  f("owner", owner);
  f("missionMask", missionMask);
  f("type", type);
  f("supportOnline", supportOnline);
  f("any", any);
}

void MissionObject::Awake() {
  if (!owner) owner.Reset(GetComponentInParent<Mission>());
  if (owner) owner->AttachObject(*this);
}
