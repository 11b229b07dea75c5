#pragma once
// An enter dialog for races: a race's name, image and reward with a single-player or multiplayer
// choice. It has its fields and no behaviour yet.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

class RaceMission;

class RaceEnterDialogUI : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> ui;
  engine::Ref<engine::Toggle> singleplayerToggle;
  engine::Ref<engine::Toggle> multiplayerToggle;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> reward;

  void Describe(engine::Fields& f) override {
    f("ui", ui);
    f("singleplayerToggle", singleplayerToggle);
    f("multiplayerToggle", multiplayerToggle);
    f("nameText", nameText);
    f("image", image);
    f("reward", reward);
  }
  /// Nothing calls it; it does nothing.
  void Show(RaceMission* /*race*/) {}
};
