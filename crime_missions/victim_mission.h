#pragma once
// Bandits hold a victim at the mission place and the player picks a side: tapping the victim sides
// with the bandits (the victim walks to the car and ends up in the trunk, delivered to the mafia's
// end zone), tapping a bandit sides with the victim (each bandit sent off, the others hostile;
// then the victim takes a seat and is driven to the airport end zone, the larger reward). Turning
// against the chosen side fails the run.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "missions/mission.h"

namespace engine {
class Sprite;
}
class ButtonThumb;
class MissionHuman;
class TrunkItem;
class Vexa_EnterExitCar;

class VictimMission : public Mission {
 public:
  enum class MissionState { UNDEFINED = 0, HELP_VICTIM = 1, HELP_MAFIA = 2 };

  /// Text id of the failure reason for turning against the chosen side.
  std::string allKilledFailReasonText;
  engine::Ref<MissionHuman> victim;
  std::vector<engine::Ref<MissionHuman>> bandits;
  /// The victim's body put into the trunk.
  engine::Ref<engine::Transform> deadVictim;
  /// End zones of the mafia's side and of the victim's.
  engine::Ref<engine::Transform> hucksterEndTrigger;
  engine::Ref<engine::Transform> airportEndTrigger;
  /// Where a rescued victim walks off to, and where a sent-off bandit goes.
  engine::Ref<engine::Transform> victimEscapePlace;
  engine::Ref<engine::Transform> baditGoAwayPosition;
  std::string banditTargetTextId;
  std::string waitVictimTargetTextId;
  std::string takeVictimTargetTextId;
  /// Kept for the scene; nothing reads them.
  std::string victimTargetTextId;
  engine::Sprite* knockDownTargetSprite = nullptr;
  int mafiaReward = 500;
  int victimReward = 1000;

  /// Seconds after the arrival before the bandits take buttons, and between two turns of the
  /// hostile bandits.
  static constexpr float BANDIT_BUTTONS_DELAY = 3;
  static constexpr float FACE_PLAYER_PERIOD = 0.1f;
  /// Metres behind the trunk where the victim stops on the mafia's side.
  static constexpr float BEHIND_THE_CAR = 2.5f;

  MissionState Stage() const { return stage_; }
  /// What the hostile bandits face: the current car's enter point in a car, the player on foot.
  engine::Transform* PlayerTransform() const { return playerTransform_.Get(); }
  /// The trunk slot holding the body, or none.
  TrunkItem* VictimInTrunk() const { return victimInTrunk_.Get(); }
  /// The reward of the side taken.
  int Reward() const;

  /// The victim has reached the trunk.
  void OnVictimCaptured();
  /// A click on the victim's button, and on a bandit's.
  void OnVictimClicked();
  void OnBanditClicked(MissionHuman& bandit);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

  void OnPlayeReachMissionPlace() override;
  int GetReward() override { return mafiaReward; }
  int GetFinalReward() override { return stage_ == MissionState::HELP_VICTIM ? victimReward : mafiaReward; }

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override;
  void OnMissionDisable() override;

 private:
  struct Pose {
    engine::Ref<MissionHuman> human;
    engine::Vector3 position;
    engine::Vector3 euler;
  };
  void UpdateEndTriggers();
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void RefreshPlayerTransform();
  void SendOff(MissionHuman& bandit);
  void MakeBanditsEngry();
  engine::Routine FaceThePlayer();
  void WalkVictimTo(const engine::Vector3& point, std::function<void()> onArrival);
  void ClearVictimArrival();
  void RemoveBanditButtons();
  void PlaceBack(MissionHuman& human);
  void FailTheSide();

  MissionState stage_ = MissionState::UNDEFINED;
  engine::Ref<engine::Transform> playerTransform_;
  engine::Ref<engine::Transform> victimOriginalParent_;
  engine::Ref<ButtonThumb> victimThumb_;
  engine::Ref<TrunkItem> victimInTrunk_;
  std::vector<Pose> poses_;
  int victimArrival_ = -1;
  bool hostile_ = false;
};
