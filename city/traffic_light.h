#pragma once
// A traffic light showing one crosswalk phase. Its three lamps are switched through events bound
// in the scene; an unlit light has every lamp off. Until a controller first sets it, a light
// is unlit.
#include "city/crosswalk_phase_state.h"
#include "engine/object/behaviour.h"
#include "engine/runtime/event.h"
#include "engine/widgets/scene_event.h"

class TrafficLight final : public engine::Behaviour {
 public:
  /// The light is lit at all.
  bool Active = false;
  /// The state shown.
  CrosswalkPhaseState state = CrosswalkPhaseState::RED;
  /// Switch the red, yellow and green lamps on or off.
  engine::SceneEvent<bool> onRedLightActive;
  engine::SceneEvent<bool> onYelowLightActive;
  engine::SceneEvent<bool> onGreenLightActive;
  /// Raised on every SetState.
  engine::Event<TrafficLight*, CrosswalkPhaseState> onStateChanged;

  /// Shows the state and tells the listeners.
  void SetState(CrosswalkPhaseState newState);
  /// Gives each lamp its value: on for the shown state's lamp of a lit light, off otherwise.
  void UpdateState();

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  bool set_ = false;  // a controller has set the light
};
