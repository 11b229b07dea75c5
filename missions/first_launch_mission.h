#pragma once
// The very first mission of a new player: get into the current car in its garage and drive out.
// It pays nothing and creates no car; the play-scene driver starts it while it is not completed.
#include "missions/mission.h"

class FirstLaunchMission : public Mission {
 public:
  /// The mission's screen belongs to it from the start.
  void Awake() override;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return 0; }
  int GetFinalReward() override { return 0; }
};
