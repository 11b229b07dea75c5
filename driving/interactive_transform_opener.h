#pragma once
// A trigger zone that opens its transforms (automatic gates) when a collider of one of its
// layers enters and closes them when one leaves.
#include <vector>

#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

class InteractiveTransform;

class InteractiveTransformOpener : public TZ::Global::ColliderTrigger {
 public:
  std::vector<engine::Ref<InteractiveTransform>> transforms;
  engine::LayerMask mask;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Describe(engine::Fields& f) override;

 private:
  /// Interacts with every transform whose state is not yet `opened`.
  void Move(bool opened);
};
