#pragma once
// The rig of the fixed view: it stands still and turns to watch the car, and moves ahead of the
// car once the car has got too far away. The car camera tells it the car and when to track.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class Vexa_FixedCamera final : public engine::Behaviour {
 public:
  /// Metres the car may get from the rig before the rig moves ahead of it.
  float maxDistance = 50;
  /// Height of the rig above the car after a move, metres.
  float height = 3;
  /// The watched car; set by the car camera.
  engine::Ref<engine::Transform> player;
  /// Set by the car camera while the fixed view is on.
  bool canTrackNow = false;

  void Describe(engine::Fields& f) override;
  void LateUpdate() override;
};
