#pragma once
// Sits on a prop's model and hands the model's contacts to the prop above it.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class DynamicObject;

class DynamicObjectCollider final : public engine::Behaviour {
 public:
  /// The prop found on the model's parents.
  engine::Ref<DynamicObject> obj;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
