#pragma once
// A scene relay: colliders whose layer is in `mask` raise enter, stay and exit events (without
// arguments) as they pass this object's trigger.
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class Collider;
}

class TriggerEvents : public engine::Behaviour {
 public:
  engine::LayerMask mask;
  engine::SceneEvent<> enter;
  engine::SceneEvent<> stay;
  engine::SceneEvent<> exit;
  bool logCollisions = false;

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Handle(const char* kind, engine::Collider& other, const engine::SceneEvent<>& event) const;
};
