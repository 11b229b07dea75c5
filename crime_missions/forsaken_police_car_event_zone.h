#pragma once
// One possible place of the forsaken police car: while the player (a collider of a layer in
// mask) is in the zone the car stands at carSpawn; the event above the zone hears each entry
// and exit.
#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}
class ForsakenPoliceCarEvent;

class ForsakenPoliceCarEventZone : public TZ::Global::ColliderTrigger {
 public:
  /// The colliders that count as the player.
  engine::LayerMask mask;
  /// Where the car stands.
  engine::Ref<engine::Transform> carSpawn;
  /// The event above the zone, found at creation.
  engine::Ref<ForsakenPoliceCarEvent> carEvent;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Tell(engine::Collider& other, bool inZone);
};
