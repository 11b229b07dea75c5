#pragma once
// The twenty-minute bonus. Only its ready event is built so far: screens listen to it to show
// that the bonus can be taken.
#include "engine/object/behaviour.h"
#include "engine/runtime/world_event.h"

class TwentyMinBonusController final : public engine::Behaviour {
 public:
  /// Raised when a bonus is earned.
  static inline engine::WorldEvent<> onFinishTimer;
  /// Raises onFinishTimer (nothing without listeners).
  static void OnFinishTimer() { onFinishTimer.Raise(); }
};
