#pragma once
// A trigger volume that loads an extra build scene beside the open ones (LOAD) or unloads it
// (UNLOAD) when a body of the masked layers comes in. A body counts once, on its first collider
// in; leaving does nothing but ends the body's stay.
#include <memory>

#include "core/collider_trigger.h"
#include "core/trigger_body_counter.h"
#include "engine/object/layer_mask.h"

namespace engine {
class AsyncOperation;
}

class AdditionalSceneZone : public TZ::Global::ColliderTrigger {
 public:
  enum class ZoneType : int { LOAD = 0, UNLOAD = 1 };

  /// Layers of the colliders that count.
  engine::LayerMask mask;
  ZoneType type = ZoneType::LOAD;
  /// Build index of the extra scene.
  int sceneIndex = 0;

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;

 private:
  TriggerBodyCounter bodies_;
  // The load or unload this zone started; a second body while it runs starts no other.
  std::shared_ptr<engine::AsyncOperation> pending_;
};
