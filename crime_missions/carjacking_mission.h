#pragma once
// Stealing a parked car: take the needed weapon when it is not owned yet (a first-time player is
// shown how to take it in hand), smash the car's window, which starts the clock, get in, reach
// the escape place (the clock stops there) and then the end zone. The stolen car is made from a
// resource for each run and goes at the end, the own car taking its place once it was taken.
#include <string>

#include "engine/object/ref.h"
#include "missions/timed_mission.h"

namespace engine {
class Sprite;
}
class Brokable;
class CarEnterThumb;
class TutorialMissionStage;
class Vexa_EnterExitCar;
class Weapon;
class WeaponPickup;
class WeaponState;

class CarjackingMission : public TimedMission {
 public:
  /// Teaches taking the weapon in hand.
  engine::Ref<TutorialMissionStage> tutorial;
  int reward = 1000;
  /// Where the car to steal stands, and the resource path of its template.
  engine::Ref<engine::Transform> carTransform;
  std::string carPath;
  /// The car's breakable window; the made car's own first one is used when it has one.
  engine::Ref<Brokable> doorToBroke;
  /// Where the smash target points.
  engine::Ref<engine::Transform> doorHitPosition;
  engine::Ref<engine::Transform> endTrigger;
  /// The weapon lying near the car.
  engine::Ref<WeaponPickup> weapon;
  /// Taking this weapon in hand moves the tutorial on.
  std::string targetWeaponId;
  /// Development builds show the tutorial every time.
  bool showTutorialAlways = false;
  engine::Ref<engine::Transform> escapePlace;
  engine::Sprite* smashTargetSprite = nullptr;
  std::string escapeTargeTextId;
  std::string jackCarTargetTextId;
  std::string backInCarTargetTextId;
  std::string smashTargetTextId;
  std::string pickupWeaponTargetTextId;

  /// The stored key of the tutorial's completion: "{missionID}_tutorial".
  std::string TutorialKey() const { return missionID + "_tutorial"; }
  /// The tutorial was completed once.
  bool TutorialViewed() const;
  /// The player has been in the stolen car / reached the escape place in this run.
  bool IsCarJacked() const { return isCarJacked_; }
  bool IsPlayerEscaped() const { return isPlayerEscaped_; }
  /// The window this run listens to: the made car's first one, else the scene's.
  Brokable* Door() const { return door_.Get(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPlayeReachMissionPlace() override;
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}

 private:
  void OnTutorialStageComplete(TutorialMissionStage* stage);
  void OnWeaponPickedUp(const WeaponState* state);
  void WeaponStep();
  void OnWeaponChanged(Weapon* held);
  void OnDoorBrokenStateChanged(Brokable* door, bool broken);
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void OnEscape();
  void TargetEnterButton(const std::string& text);
  CarEnterThumb* EnterButton() const;
  void Unlisten();

  bool isCarJacked_ = false;
  bool isPlayerEscaped_ = false;
  /// The window the run listens to (the made car's, else the scene's).
  engine::Ref<Brokable> door_;
  int doorToken_ = -1;
};
