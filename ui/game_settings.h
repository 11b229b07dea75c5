#pragma once
// The settings screen, as far as the play scene needs it: listeners hear when it closes (the car
// camera re-reads its drag sensitivity, the in-car display lays its widgets out again).
#include "engine/runtime/world_event.h"

class GameSettings {
 public:
  /// Raised when the settings screen closes.
  static inline engine::WorldEvent<> onSettingsClosed;
};
