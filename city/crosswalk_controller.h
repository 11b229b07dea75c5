#pragma once
// Runs the signals of one junction: an ordered list of phases, each grouping the traffic points
// where its cars wait, the crossings its pedestrians use and the lights that show it. One phase
// is green at a time; each change goes through yellow and a short all-red pause:
//   green phaseTime, yellow phaseChangeTime, all red phaseChangeTime / 2, next phase yellow
//   phaseChangeTime, then its green.
// The cycle runs while the controller is enabled and restarts with the current phase green.
#include <vector>

#include "city/crosswalk_phase_state.h"
#include "engine/math/bounds.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

class CityLifeSettings;
class CrosswalkLine;
class TrafficLight;
class TrafficPoint;

class CrosswalkController final : public engine::Behaviour {
 public:
  /// One phase of the junction.
  struct PhaseConfig {
    std::vector<engine::Ref<TrafficLight>> lights;
    std::vector<engine::Ref<TrafficPoint>> points;
    std::vector<engine::Ref<CrosswalkLine>> crosswalks;
    /// What the phase shows now.
    CrosswalkPhaseState State = CrosswalkPhaseState::RED;

    /// Shows the state: its points pass and its crossings open only on green; its lights light up.
    void SetCurrentState(CrosswalkPhaseState state);
    void Describe(engine::Fields& f);
  };

  /// Seconds a phase stays green.
  float phaseTime = 15;
  /// Seconds a phase stays yellow; the all-red pause is half of it.
  float phaseChangeTime = 3;
  /// The phases in cycle order.
  std::vector<PhaseConfig> phases;
  /// The phase that is or becomes green; authored as the starting phase.
  int currentPhaseIndex = 0;

  /// The phase at currentPhaseIndex; null without phases.
  PhaseConfig* CurrentPhase();
  /// The box around every traffic point of every phase.
  engine::Bounds Bounds() const;
  /// The shared city settings.
  static CityLifeSettings* Settings();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowCurrentPhaseGreen();
  void SetCurrentState(CrosswalkPhaseState state);
  engine::Routine Cycle();
  bool warnedNoPhases_ = false;
};
