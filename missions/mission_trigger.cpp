#include "missions/mission_trigger.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/mission.h"

void MissionTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mission", mission);
  f("doubleRewardUI", doubleRewardUI);
  f("type", type);
  f("mask", mask);
  f("stopCar", stopCar);
  f("result", result);
}

void MissionTrigger::Awake() {
  ColliderTrigger::Awake();
  if (!mission) mission.Reset(GetComponentInParent<Mission>());
  Refresh();
}

void MissionTrigger::Refresh() {
  if (!doubleRewardUI || !mission) return;
  doubleRewardUI->SetActive(mission->AvailableInHierarchy() && !mission->IsCompleted() &&
                            mission->doubleRewardAtFirstComplete);
}
