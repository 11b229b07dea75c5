#pragma once
// A timed popup that fades in again each time it has faded out, for as long as it is active.
#include "core/timed_popup.h"
#include "engine/widgets/scene_event.h"

class InfiniteTimedPopup : public TimedPopup {
 public:
  /// Raised each time the popup has faded out and starts again.
  engine::SceneEvent<> onPopupRestart;

  void Describe(engine::Fields& f) override {
    TimedPopup::Describe(f);
    f("onPopupRestart", onPopupRestart);
  }

 protected:
  void OnHidden() override;
};
