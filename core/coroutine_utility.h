#pragma once
// Acting later without writing a routine: an action after a delay in game time, an action
// repeated while a condition holds, a wait in real time, and the per-frame handlers of a panel
// kept running while game time stands still. Each routine belongs to the behaviour it was
// started on and ends, without its action, when that behaviour is disabled or destroyed.
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

class CoroutineUtility {
 public:
  /// The condition of a repetition.
  using BoolDelegate = std::function<bool()>;

  /// Waits delay seconds of game time (a delay of 0 resumes next frame), then calls action.
  static engine::RoutineHandle Do(engine::Behaviour& root, std::function<void()> action, float delay);
  /// One frame after the start, then every repeatTime seconds of game time: ends when whileArg
  /// is unset or answers false, else calls action.
  static engine::RoutineHandle DoRepeating(engine::Behaviour& root, float repeatTime, BoolDelegate whileArg,
                                           std::function<void()> action);
  /// A wait for use inside routines: ends once delay seconds of real time have passed.
  static engine::Routine WaitForRealTime(float delay);
  /// Runs the per-frame, late, physics-step and interface handlers of target and everything
  /// below it every updateTime seconds of real time while the time scale is below 0.1.
  static engine::RoutineHandle StartUnscaledTimeUpdate(engine::Behaviour& root, engine::GameObject& target,
                                                       float updateTime);
  /// The routine StartUnscaledTimeUpdate starts, for callers that track it themselves.
  static engine::Routine UnscaledTimeUpdate(engine::Ref<engine::GameObject> target, float updateTime);
};
