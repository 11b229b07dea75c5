#pragma once
// The drowning warning: its panel shows exactly while the player is drowning.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class DrowningController;

class DrowningUI : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> ui;
  /// The drowning controller while the player drowns, else null.
  engine::Ref<DrowningController> controller;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDrowningStateChanged(bool isDrowning, DrowningController* c);
};
