#pragma once
// A timed mission that shows up only with a given chance per scene load; the subclass decides
// what a hidden event means.
#include "missions/timed_mission.h"

class EventMission : public TimedMission {
 public:
  /// Percent chance that the event shows up in this scene load.
  float chance = 1;

  /// Whether it shows up; drawn once at creation.
  bool EventShown() const { return eventShown_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  bool eventShown_ = false;
};
