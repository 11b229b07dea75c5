/*
 * Keeps a map marker in step with its mission. ShowsDoubleReward is the one test behind both the
 * hold flag and the double-reward mark, so the two agree each time a projection is applied.
 */
#include "missions/mission_map_projectable.h"

#include "engine/object/game_object.h"
#include "engine/widgets/image.h"
#include "engine/reflect/fields.h"
#include "missions/mission.h"
#include "missions/mission_marker_holder.h"

void MissionMapProjectable::Describe(engine::Fields& f) {
  MapProjectable::Describe(f);
  f("mission", mission);
}

void MissionMapProjectable::Awake() {
  // Done before the base wakes, so whatever that sets off already finds the mission.
  if (!mission) mission.Reset(GetComponentInParent<Mission>());
  MapProjectable::Awake();
}

bool MissionMapProjectable::ShowsDoubleReward() const {
  return mission && mission->AvailableInHierarchy() && !mission->IsCompleted() && mission->doubleRewardAtFirstComplete;
}

void MissionMapProjectable::Refresh() {
  // Set first, so the base refresh runs with the hold flag of the mission's present state.
  holdInMap = ShowsDoubleReward();
  MapProjectable::Refresh();
}

void MissionMapProjectable::OnApplyProjection(engine::GameObject& mapObject) {
  MapProjectable::OnApplyProjection(mapObject);
  // Full colour while the mission is offered in its chain, the gradient's start otherwise.
  if (auto* image = mapObject.GetComponent<engine::Image>())
    image->color = color.Evaluate(mission && mission->AvailableInHierarchy() ? 1.0f : 0.0f);
  // Looked up again for each map object; one without a holder clears the reference and the mark is
  // skipped.
  holder_.Reset(mapObject.GetComponent<MissionMarkerHolder>());
  const bool doubled = ShowsDoubleReward();
  holdInMap = doubled;
  if (holder_ && holder_->doubleRewardUI) holder_->doubleRewardUI->SetActive(doubled);
}
