#pragma once
// A shooting range: the player walks to the stand, takes the range's weapon and, after a
// countdown, knocks down pop-up targets against the clock; one target stands at a time and each
// hit raises another. Enough hits when the time is up win, and a win makes the weapon the
// player's for good.
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "missions/timed_mission.h"

class ShootingTarget;
class Weapon;
class WeaponPickup;

class ShootingGalleryMission : public TimedMission {
 public:
  /// Coins per hit.
  int rewardPerTarget = 100;
  /// Hits needed when the time is up.
  int neededTargetsToComplete = 10;
  /// Text id of the target on the weapon.
  std::string weaponTargetTextId;

  /// Coins earned and targets hit in this run.
  int CurrentReward() const { return currentReward_; }
  int ShootedTargets() const { return shootedTargets_; }
  /// The targets below the mission and its weapon pickup, found at each start.
  const std::vector<engine::Ref<ShootingTarget>>& targets() const { return targets_; }
  WeaponPickup* weapon() const { return weapon_.Get(); }
  /// Index of the standing target, -1 before the first.
  int currentTarget() const { return currentTarget_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

  void OnPlayeReachMissionPlace() override;
  void StartCountDown() override;
  void OnCountdownCompleted() override;
  int GetReward() override;
  int GetFinalReward() override;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  void OnTimerEnd() override;

 private:
  void OnWeaponPickup();
  void OnWeaponChanged(Weapon* weapon);
  void OnTargetStateChanged(ShootingTarget* target, bool isDown);
  void RaiseRandomTarget();
  void UnsubscribeTargets();
  void UnsubscribePickup();

  int currentReward_ = 0;
  int shootedTargets_ = 0;
  std::vector<engine::Ref<ShootingTarget>> targets_;
  engine::Ref<WeaponPickup> weapon_;
  int currentTarget_ = -1;
  bool weaponPickedUp_ = false;
  bool missionStartedInsideCar_ = false;
  /// The pickup's own setting, put back at the end of the run.
  bool pickupUnlocks_ = true;
  int pickupToken_ = -1;
  std::vector<int> targetTokens_;
  /// A range with fewer than two targets was reported in this run.
  bool warnedNoTargets_ = false;
};
