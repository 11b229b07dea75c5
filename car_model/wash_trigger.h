#pragma once
// A sensing zone of a car wash's bay: reports the car's body colliders (not wheels, not other
// zones) entering and leaving to the building.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class CarWashSystem;

class WashTrigger final : public engine::Behaviour {
 public:
  engine::Ref<CarWashSystem> system;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static bool Counts(const engine::Collider& other);
};
