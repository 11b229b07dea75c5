#pragma once
// The map marker of a mission: held on the map, with its double-reward mark, while the mission
// is offered in its chain, not completed and pays double the first time. The mission refreshes
// it whenever it resets, hides or locks.
#include "city/map_projectable.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}
class Mission;
class MissionMarkerHolder;

class MissionMapProjectable : public MapProjectable {
 public:
  /// Its mission; when not set, the one among its parents.
  engine::Ref<Mission> mission;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// Remakes the marker with the mission's state.
  void Refresh() override;

  /// Gives a map object the mission's state: its colour, the hold flag, and the holder's mark.
  void OnApplyProjection(engine::GameObject& mapObject) override;
  /// Whether the mission shows its double reward: offered, not completed, double at first.
  bool ShowsDoubleReward() const;
  /// The holder of the current map object, or null.
  MissionMarkerHolder* Holder() const { return holder_.Get(); }

 private:
  engine::Ref<MissionMarkerHolder> holder_;
};
