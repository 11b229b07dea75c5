#pragma once
// The base of a stay in the online world (free ride is the one kind): it is started once, runs
// its kind's start sequence, and ends once, running its kind's end sequence (which leaves the
// room). The play-scene driver ends it on the disconnect-online event.
#include "engine/object/behaviour.h"
#include "engine/runtime/routine.h"

class OnlineMode : public engine::Behaviour {
 public:
  /// The maximum-players value that means no limit.
  static constexpr int MAX_PLAYERS_NO_LIMIT = 0;

  /// Whether the stay has been started and not yet ended.
  bool IsStarted() const { return isStarted; }
  /// When not started: marks it started and runs the start sequence as a routine; else nothing.
  void StartOnline();
  /// When started: stops every routine of the component, runs the end sequence as a new routine
  /// and marks it not started; else nothing.
  void ExitOnline();

 protected:
  /// The kind's start sequence (connect, join, spawn the car).
  virtual engine::Routine StartProcessRoutine() = 0;
  /// The kind's end sequence (remove the car, leave the room).
  virtual engine::Routine EndRoutine() = 0;

  bool isStarted = false;
};
