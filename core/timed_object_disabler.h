#pragma once
// Deactivates its own object `time` seconds of game time after it was enabled, unless it is
// disabled first (a new enable starts the wait again).
#include "engine/object/behaviour.h"

class TimedObjectDisabler final : public engine::Behaviour {
 public:
  float time = 1;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;

 private:
  engine::Routine Run();
};
