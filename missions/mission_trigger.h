#pragma once
// A mission's zone: the start zone where the mission is offered and the finish zone that ends
// it. Its mission shows and hides it for the mission's state and refreshes its double-reward
// mark each time it places it.
#include "core/collider_trigger.h"
#include "core/mission_result.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}
class Mission;

class MissionTrigger : public TZ::Global::ColliderTrigger {
 public:
  enum class Type { START = 0, FINISH = 1 };

  /// Its mission; when not set, the one among its parents.
  engine::Ref<Mission> mission;
  /// The double-reward mark above the zone.
  engine::Ref<engine::GameObject> doubleRewardUI;
  Type type = Type::START;
  /// The layers whose colliders count as the player's car.
  int mask = 0;
  /// A finish zone brakes the car before it finishes the mission.
  bool stopCar = true;
  /// The result a finish zone finishes with.
  MissionResult result = MissionResult::SUCCESS;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  /// The mark is on exactly while the mission is offered in its chain, not completed, and
  /// pays double the first time.
  void Refresh();
};
