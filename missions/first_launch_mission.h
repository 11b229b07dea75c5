#pragma once
// The very first mission of a new player: on foot in the garage, open the current car's driver
// door, get in, close the door and drive out to a place outside. It pays nothing and creates no
// car; the play-scene driver starts it while it is not completed.
#include <string>

#include "engine/object/ref.h"
#include "missions/mission.h"

namespace engine {
class BoxCollider;
}
class CarEnterThumb;
class CarPartThumb;
class Garage;
class TutorialMissionStage;
class TutorialMissionUI;
class Vexa_EnterExitCar;

class FirstLaunchMission : public Mission {
 public:
  /// Carried for the scene; the mission does not read it.
  engine::Ref<Mission> nextMission;
  /// The place outside the garage to drive to.
  engine::Ref<engine::Transform> outGaragePos;
  /// Objective texts: open the door, close the door, get in, drive to the place.
  std::string doorTargetText;
  std::string closeDoorTargetText;
  std::string enterTargetText;
  std::string driveToPlaceText;

  // Found at start on the current car.
  engine::Ref<CarPart> driverDoor;
  /// The outside handle: the first button under the driver door.
  engine::Ref<CarPartThumb> doorThumb;
  /// The inside handle: the second button under the door, else the door's own button.
  engine::Ref<CarPartThumb> doorThumbInside;
  engine::Ref<CarEnterThumb> enterThumb;
  /// The drive destination was set up (once for the life of the mission object).
  bool destinationMarked = false;
  /// The current car's garage and the box collider of its zone, off during the mission.
  engine::Ref<Garage> garage;
  engine::Ref<engine::BoxCollider> garageTrigger;

  void Describe(engine::Fields& f) override;
  /// The mission's screen belongs to it from the start.
  void Awake() override;
  void OnDisable() override;

  /// The screen as a tutorial screen, or none.
  TutorialMissionUI* missionUI() const;

  void TutorialMissionStage_onTutorialStageComplete(TutorialMissionStage* stage);
  void OnPlayerOpenDriverDoorToEnter(CarPart* door, bool opened);
  void OnPlayerSitInCar(bool inCar, Vexa_EnterExitCar* car);

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return 0; }
  int GetFinalReward() override { return 0; }

 private:
  void Unsubscribe();
  /// Objective on a thumb without icon or map marker; a missing thumb is logged and skipped.
  void TargetThumb(engine::Component* thumb, const std::string& text, bool withPreview, const char* what);
  int stageToken_ = -1;
  int doorToken_ = -1;
  int inCarToken_ = -1;
  engine::Ref<CarPart> listenedDoor_;
};
