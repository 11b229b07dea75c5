#pragma once
// The settings screen: applied once at a scene's start, each settings block putting its stored
// value to use; listeners hear when it closes (the car camera re-reads its drag sensitivity, the
// in-car display lays its widgets out again).
#include "engine/object/behaviour.h"
#include "engine/runtime/world_event.h"

class GameSettings final : public engine::Behaviour {
 public:
  /// Raised when the settings screen closes.
  static inline engine::WorldEvent<> onSettingsClosed;

  /// Lets every settings block apply its stored value.
  void Apply();
};
