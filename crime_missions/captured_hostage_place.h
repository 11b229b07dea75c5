#pragma once
// One place a hostage job may be held at: where the hostage stands, one pose per bandit and one
// per bandit car.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class CapturedHostagePlace : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> hostage;
  std::vector<engine::Ref<engine::Transform>> bandits;
  std::vector<engine::Ref<engine::Transform>> cars;

  void Describe(engine::Fields& f) override;
};
