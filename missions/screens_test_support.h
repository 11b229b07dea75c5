#pragma once
// Small missions for the tests of the mission screens and zones: they pay a set reward, start
// and end at once, and say whether their steps ran.
#include <string>

#include "engine/object/game_object.h"
#include "engine/runtime/routine.h"
#include "missions/mission.h"

namespace test_missions {

class PlainMission : public Mission {
 public:
  int rewardCoins = 500;
  int resets = 0;

 protected:
  engine::Routine OnMissionStart() override { co_return; }
  engine::Routine OnMissionEnd(MissionResult) override { co_return; }
  void OnMissionReset() override { ++resets; }
  void OnMissionDisable() override {}
  int GetReward() override { return rewardCoins; }
  int GetFinalReward() override { return rewardCoins; }
};

/// A mission on an object of its own, set up as a scene file does (fields first), with no cover.
template <class M>
M& Make(const std::string& id, const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetActive(false);
  M& m = go->AddComponent<M>();
  m.missionID = id;
  m.startWithPreloader = false;
  m.endWithPreloader = false;
  m.lockAfterComplete = 0;
  m.percentChance = 0;
  go->SetActive(true);
  return m;
}

}  // namespace test_missions
