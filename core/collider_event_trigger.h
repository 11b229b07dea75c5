#pragma once
// A scene relay: every collider that enters, stays in or leaves this object's trigger raises
// the matching scene-bound event with the collider.
#include "engine/object/behaviour.h"
#include "engine/physics/collider.h"
#include "engine/widgets/scene_event.h"

class ColliderEventTrigger final : public engine::Behaviour {
 public:
  engine::SceneEvent<engine::Collider*> onEnter;
  engine::SceneEvent<engine::Collider*> onStay;
  engine::SceneEvent<engine::Collider*> onExit;

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override { onEnter.Invoke(&other); }
  void OnTriggerStay(engine::Collider& other) override { onStay.Invoke(&other); }
  void OnTriggerExit(engine::Collider& other) override { onExit.Invoke(&other); }
};
