#pragma once
// The base of the settings blocks that sit as components under the settings screen: the screen
// sets each up once, refreshes it whenever it opens and lets it apply its stored value at a
// scene's start.
#include "engine/object/behaviour.h"

class SettingsBehaviour : public engine::Behaviour {
 public:
  /// Puts the stored value to use.
  virtual void ApplySettings() = 0;
  /// Once, when the screen initialises: set up the control and listen to it.
  virtual void AwakeInitialize() = 0;
  /// Each time the screen opens: show the stored value in the control.
  virtual void OnEnableInitialize() = 0;
};
