#pragma once
// One road accident a car-accident job may send the player to: the places of its cars and
// people, the meeting place, where the job's start stands once completed, and its time limit.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class CarAccident : public engine::Behaviour {
 public:
  /// Seconds of a run at this accident.
  float missionTime = 0;
  /// One place and heading per accident car, and per person at the scene.
  std::vector<engine::Ref<engine::Transform>> cars;
  std::vector<engine::Ref<engine::Transform>> peoples;
  /// The meeting place the player drives to.
  engine::Ref<engine::Transform> missionPlace;
  /// Where the start trigger stands once the job is completed and this accident is chosen.
  engine::Ref<engine::Transform> trigger;

  void Describe(engine::Fields& f) override;
};
