#pragma once
// A zone where ships blow their horn, on the way in and on the way out.
#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"

class ShipHornZone final : public TZ::Global::ColliderTrigger {
 public:
  /// Layers of the ships' colliders.
  engine::LayerMask mask = engine::LayerMask::Nothing;

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Blow(engine::Collider& other) const;
};
