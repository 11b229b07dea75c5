#pragma once
// A panel that hides itself durationSeconds of game time after it is fully shown (the count
// stands still while the game is paused; the fades do not).
#include "core/gui_group.h"

class TimedPopup : public GUIGroup {
 public:
  float durationSeconds = 60;

  void Describe(engine::Fields& f) override {
    GUIGroup::Describe(f);
    f("durationSeconds", durationSeconds);
  }
  void LateUpdate() override;

 protected:
  void OnShown() override;
};
