#pragma once
// A scene relay: raises onStart when enabled and onFinish `duration` seconds of game time later,
// unless it is disabled first (a new enable starts the wait again).
#include "engine/object/behaviour.h"
#include "engine/widgets/scene_event.h"

class TimedEvents final : public engine::Behaviour {
 public:
  float duration = 1;
  engine::SceneEvent<> onStart;
  engine::SceneEvent<> onFinish;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;

 private:
  engine::Routine Run();
};
