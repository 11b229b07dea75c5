#pragma once
// A toggle of the level choice (on the object of a Toggle): switched on, it passes its scene and
// online flag to the selection above it.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class LevelSelection;

class LevelSelectionToggle final : public engine::Behaviour {
 public:
  /// Build index of the scene.
  int level = 0;
  bool online = false;
  engine::Ref<LevelSelection> selection;

  /// Passes the choice on when switched on.
  void OnValueChanged(bool on);

  void Describe(engine::Fields& f) override;
  /// Listens to the toggle on its object.
  void Awake() override;
};
