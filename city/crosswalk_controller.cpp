/*
 * Runs the signals of a crossing by giving one phase at a time the right of way. Awake settles the
 * starting index and marks the traffic points, then OnEnable starts Cycle, which waits between the
 * colour changes and moves currentPhaseIndex on. Each change goes through
 * PhaseConfig::SetCurrentState, which keeps a phase's points, crossing lines and lights in step.
 */
#include "city/crosswalk_controller.h"

#include "city/city_life_settings.h"
#include "city/crosswalk_line.h"
#include "city/traffic_light.h"
#include "city/traffic_point.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"

void CrosswalkController::PhaseConfig::SetCurrentState(CrosswalkPhaseState state) {
  State = state;
  // Only green opens the phase; yellow and red both clear the points' flag and close the lines, so
  // they differ only in what the lights show.
  const bool green = state == CrosswalkPhaseState::GREEN;
  for (auto& point : points)
    if (point) point->IsCurrentCrosswalkPhase = green;
  for (auto& line : crosswalks)
    if (line) line->SetAvailableToCross(green);
  for (auto& light : lights) {
    if (!light) continue;
    light->Active = true;
    light->SetState(state);
  }
}

void CrosswalkController::PhaseConfig::Describe(engine::Fields& f) {
  f("lights", lights);
  f("points", points);
  f("crosswalks", crosswalks);
}

// Null stands for an index outside the list, which callers must check. The pointer leads into
// phases and does not outlast a change to that list.
CrosswalkController::PhaseConfig* CrosswalkController::CurrentPhase() {
  if (currentPhaseIndex < 0 || currentPhaseIndex >= static_cast<int>(phases.size())) return nullptr;
  return &phases[static_cast<std::size_t>(currentPhaseIndex)];
}

engine::Bounds CrosswalkController::Bounds() const {
  engine::Bounds box;
  // A flag is needed because a point at the origin gives an all-zero box that must still count.
  // Without any points the default box is returned.
  bool started = false;
  for (const auto& phase : phases)
    for (const auto& point : phase.points) {
      if (!point) continue;
      const engine::Vector3 at = point->transform().Position();
      if (!started) {
        box = engine::Bounds(at, engine::Vector3::zero);
        started = true;
      } else {
        box.Encapsulate(at);
      }
    }
  return box;
}

CityLifeSettings* CrosswalkController::Settings() { return CityLifeSettings::Instance(); }

// Sets every phase, not just the current one, so no phase keeps a green from earlier.
void CrosswalkController::ShowCurrentPhaseGreen() {
  for (std::size_t i = 0; i < phases.size(); ++i)
    phases[i].SetCurrentState(static_cast<int>(i) == currentPhaseIndex ? CrosswalkPhaseState::GREEN
                                                                       : CrosswalkPhaseState::RED);
}

void CrosswalkController::Awake() {
  if (!phases.empty() && !CurrentPhase()) {
    engine::Debug::LogWarning("Crosswalk {0}: starting phase {1} is out of range, phase 0 starts", gameObject().Name(),
                              currentPhaseIndex);
    // Has to come before the colours are set: with index 5 and two phases no phase would match,
    // and all would turn red.
    currentPhaseIndex = 0;
  }
  ShowCurrentPhaseGreen();
  for (auto& phase : phases)
    for (auto& point : phase.points)
      if (point) point->IsCrosswalk = true;
}

void CrosswalkController::OnEnable() {
  if (phases.empty()) {
    // Nothing to switch: no cycle (and a count of zero phases to step through).
    if (!warnedNoPhases_) engine::Debug::LogWarning("Crosswalk {0} has no phases; its signals do not cycle", gameObject().Name());
    warnedNoPhases_ = true;
    return;
  }
  StartRoutine(Cycle());
}

void CrosswalkController::SetCurrentState(CrosswalkPhaseState state) {
  if (PhaseConfig* phase = CurrentPhase()) phase->SetCurrentState(state);
}

// With a phaseTime of 10 and a phaseChangeTime of 2, a phase is green for 10 seconds, yellow for 2
// and red for 1; then the next is yellow for 2 before its green. Each turn takes 15 seconds, so
// two phases repeat after 30.
engine::Routine CrosswalkController::Cycle() {
  // Each start begins at a full green of the current phase, whatever colour was showing before.
  ShowCurrentPhaseGreen();
  co_await engine::Wait::Seconds(phaseTime);
  while (!phases.empty()) {
    SetCurrentState(CrosswalkPhaseState::YELLOW);
    co_await engine::Wait::Seconds(phaseChangeTime);
    SetCurrentState(CrosswalkPhaseState::RED);
    co_await engine::Wait::Seconds(phaseChangeTime * 0.5f);
    // The list may have been emptied during the waits, and the remainder below would then divide
    // by zero.
    if (phases.empty()) co_return;
    currentPhaseIndex = (currentPhaseIndex + 1) % static_cast<int>(phases.size());
    SetCurrentState(CrosswalkPhaseState::YELLOW);
    co_await engine::Wait::Seconds(phaseChangeTime);
    SetCurrentState(CrosswalkPhaseState::GREEN);
    co_await engine::Wait::Seconds(phaseTime);
  }
}

void CrosswalkController::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("phaseTime", phaseTime);
  f("phaseChangeTime", phaseChangeTime);
  f("phases", phases);
  f("currentPhaseIndex", currentPhaseIndex);
}
