#pragma once
// The configuration component on the root of every parking course: where the mission car is
// created.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class ParkingMissionContentConfig final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> spawnPoint;

  void Describe(engine::Fields& f) override;
};
