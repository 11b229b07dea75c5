#pragma once
// A water volume: the under-water one or the surface one. It reports a player's or car's body
// to the drowning controller above it when the body's first collider enters and its last one
// leaves, so a car whose colliders cross one by one counts once.
#include "core/collider_trigger.h"
#include "core/trigger_body_counter.h"
#include "engine/object/ref.h"

class DrowningController;

class DrowningTrigger : public TZ::Global::ColliderTrigger {
 public:
  enum class Type { UnderWater = 0, Surface = 1 };

  Type type = Type::UnderWater;
  /// Found among the parents at creation.
  engine::Ref<DrowningController> controller;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;

 private:
  bool Counts(const engine::Collider& other) const;
  void Report(bool inside, engine::Collider& other);
  TriggerBodyCounter bodies_;
};
