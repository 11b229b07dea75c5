#pragma once
// The map legend of a play scene: finds every map and legend button, initialises the buttons,
// and applies their states again (a moment later) whenever a mission ends or is left, the player
// gets into a car, a garage is unlocked or a car is placed in a garage.
#include <functional>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "ui/map_designation.h"

class LegendBtn;

class HideManager final : public engine::Behaviour {
 public:
  /// What the legend reaches above it; city and ownership install them at registration.
  struct Hooks {
    /// Hides (shown false) or shows a designation's markers on every map of the scene.
    std::function<void(MapDesignation, bool shown)> setOnMaps;
    /// Binds a handler to a garage unlocked and a car placed in a garage; returns the unbinder.
    std::function<std::function<void()>(std::function<void()>)> subscribeGarageChanges;
  };
  static Hooks& hooks();

  /// Every legend button of the scene, inactive ones included, found before the first frame.
  std::vector<engine::Ref<LegendBtn>> btns;

  /// Hides or shows a designation on every map.
  void SetOnMaps(MapDesignation designation, bool shown);
  /// Every button applies its state again.
  void UpdateBtns();
  /// UpdateBtns one millisecond (real time) later.
  void AfterUpdate();

  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine UpdateSoon();
  std::vector<std::function<void()>> unbind_;
};
