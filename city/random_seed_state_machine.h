#pragma once
// Attached to one state of an animator (on the animator's object): each time that state is
// entered, the integer parameter seedParameterName gets a uniform draw from 0 to maxSeed - 1,
// so the state's transitions can pick one of several variants.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
}

class RandomSeedStateMachine final : public engine::Behaviour {
 public:
  /// The animator state it is attached to.
  std::string state;
  std::string seedParameterName = "seed";
  int maxSeed = 2;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateEnter(const std::string& entered);

  engine::Ref<engine::Animator> animator;
  int token_ = 0;
};
