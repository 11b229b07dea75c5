#pragma once
// The guided tour of the city's main places, offered after the first-launch mission.
#include "missions/mission.h"

class GameTutorialMission : public Mission {
 public:
  /// The coin reward.
  int reward = 10000;

  void Describe(engine::Fields& f) override;

  /// Offers the tutorial: its screen acts as if the player stood in its start zone, with the
  /// entry dialog shown at once (nothing while that dialog already shows).
  void ShowEnterUI();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }
};
