#pragma once
// Deactivates or destroys its object lifeTime seconds of game time after each enabling.
#include "engine/object/behaviour.h"

class ObjectLifeTime final : public engine::Behaviour {
 public:
  enum class Type { DEACTIVATE = 0, DESTROY = 1 };

  Type type = Type::DEACTIVATE;
  float lifeTime = 5;

  /// Destroys or deactivates the object.
  void LifeEnd();

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
};
