#pragma once
// A mission screen with one more panel, for the online race screens; it adds no behaviour.
#include "core/gui_group.h"
#include "engine/object/ref.h"
#include "missions/mission_ui.h"

class OnlineMissionUI : public MissionUI {
 public:
  engine::Ref<GUIGroup> gameUI;

  void Describe(engine::Fields& f) override {
    MissionUI::Describe(f);
    f("gameUI", gameUI);
  }
};
