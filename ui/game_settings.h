#pragma once
// The settings screen: applied once at a scene's start, each settings block putting its stored
// value to use; listeners hear when it closes (the car camera re-reads its drag sensitivity, the
// in-car display lays its widgets out again).
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

class SettingsBehaviour;

class GameSettings final : public engine::Behaviour {
 public:
  /// Raised when the settings screen closes.
  static inline engine::WorldEvent<> onSettingsClosed;

  void Awake() override;
  /// Lets every settings block apply its stored value (setting the screen up first if needed).
  void Apply();

 private:
  /// Once: collects the setting components under the screen (inactive ones too, in hierarchy
  /// order) and sets each up.
  void Init();

  std::vector<engine::Ref<SettingsBehaviour>> settings;
  bool init = false;
};
