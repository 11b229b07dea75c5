#pragma once
// The inner zone of a road post, on the road: tells the post whether the player's car is inside.
#include "core/trigger_body_counter.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class PolicePost;

class PolicePostTrigger final : public engine::Behaviour {
 public:
  /// The post among the parents, found at creation.
  engine::Ref<PolicePost> post;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  TriggerBodyCounter bodies_;
};
