#include "missions/mission_map_projectable.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "missions/mission.h"
#include "missions/mission_marker_holder.h"

void MissionMapProjectable::Describe(engine::Fields& f) {
  MapProjectable::Describe(f);
  f("mission", mission);
}

void MissionMapProjectable::Awake() {
  if (!mission) mission.Reset(GetComponentInParent<Mission>());
  MapProjectable::Awake();
}

bool MissionMapProjectable::ShowsDoubleReward() const {
  return mission && mission->AvailableInHierarchy() && !mission->IsCompleted() && mission->doubleRewardAtFirstComplete;
}

void MissionMapProjectable::Refresh() {
  holdInMap = ShowsDoubleReward();
  MapProjectable::Refresh();
}

void MissionMapProjectable::OnApplyProjection(engine::GameObject& mapObject) {
  holder_.Reset(mapObject.GetComponent<MissionMarkerHolder>());
  const bool doubled = ShowsDoubleReward();
  holdInMap = doubled;
  if (holder_ && holder_->doubleRewardUI) holder_->doubleRewardUI->SetActive(doubled);
}
