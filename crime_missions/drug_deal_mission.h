#pragma once
// A police job on the object transport: the player gets a police car, watches it in the preview
// for two camera cycles, drives it to a drug deal against the clock, arrests the dealers one by
// one (after the first arrest the others turn hostile and keep facing the player), takes the bag
// of drugs into the trunk and drives to the end zone. The two police steps mirror the police
// jobs' without deriving from them.
#include <string>
#include <vector>

#include "crime_missions/object_transportation_mission.h"
#include "engine/object/ref.h"
#include "missions/mission_human.h"

namespace engine {
class Sprite;
}
class Citizen;
class InteractiveThumb;

class DrugDealMission : public ObjectTransportationMission {
 public:
  /// Where the start trigger and the police car go once the job was completed (optional).
  engine::Ref<engine::Transform> startTriggerPosAfterComplete;
  /// The dealers and the officers at the scene.
  std::vector<engine::Ref<MissionHuman>> bandits;
  std::vector<engine::Ref<MissionHuman>> policeMans;
  /// The bag of drugs, the only object to carry.
  engine::Ref<TransportableObject> bagWithDrugs;
  std::string banditTargetTextId;
  engine::Sprite* banditTargetSprite = nullptr;

  /// The longest random delay before a dealer turns hostile, seconds.
  static constexpr float MAX_ANGER_DELAY = 6;

  /// Dealers arrested in this run; whether the hostile routine runs.
  int BanditsDead() const { return banditsDead_; }
  bool BanditsEngry() const { return banditsEngry_; }
  /// The bag's on-screen button.
  InteractiveThumb* BagThumb() const { return bagThumb_.Get(); }
  /// Officers whose death the job listens to (each with one handler, whatever the number of runs).
  int OfficerDeathHandlers() const { return static_cast<int>(watchedOfficers_.size()); }

  /// The police car is handed over: control, the car camera, the drive to the deal.
  virtual void OnPlayerInPoliceCar();
  /// A completed job starts at startTriggerPosAfterComplete.
  virtual void OnRefreshPoliceMission();
  /// A click on a dealer's button.
  void Arrest(MissionHuman& bandit);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  engine::Transform& GetPlayerCarSpawn() override;
  void OnPlayeReachMissionPlace() override;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override;

 private:
  void SetCarCameraActive(bool active);
  void ShowBag();
  void MakeBanditsEngry();
  engine::Routine FaceThePlayer();
  void CalmDown();

  std::vector<std::pair<engine::Ref<MissionHuman>, MissionHuman::TransformData>> originPos_;
  engine::Ref<InteractiveThumb> bagThumb_;
  int banditsDead_ = 0;
  bool banditsEngry_ = false;
  struct WatchedOfficer {
    engine::Ref<MissionHuman> officer;
    int token = -1;
  };
  std::vector<WatchedOfficer> watchedOfficers_;
};
