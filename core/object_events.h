#pragma once
// A scene relay: raises onEnabled when its object is enabled and onDisabled when disabled.
#include "engine/object/behaviour.h"
#include "engine/widgets/scene_event.h"

class ObjectEvents final : public engine::Behaviour {
 public:
  engine::SceneEvent<> onEnabled;
  engine::SceneEvent<> onDisabled;

  void Describe(engine::Fields& f) override;
  void OnEnable() override { onEnabled.Invoke(); }
  void OnDisable() override { onDisabled.Invoke(); }
};
