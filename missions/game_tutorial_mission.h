#pragma once
// The guided tour of the city's main places, offered after the first-launch mission: in a mission
// car the player refuels at a gas station (door, flap, pistol, refuel and back), visits the
// show-room on foot, drives into a service station and out, and drives to a new garage. Each
// stage shows its dialogs first, then sets its task; each completed stage goes to analytics.
#include <functional>
#include <string>

#include "core/global_events.h"
#include "engine/object/ref.h"
#include "missions/mission.h"

class CarEnterThumb;
class CarPartThumb;
class CarServiceCommon;
class CarShowRoom;
class Garage;
class GasStation;
class ICarService;
class InteractiveThumb;
class TutorialMissionStage;
class TutorialMissionUI;
class Vexa_EnterExitCar;

class GameTutorialMission : public Mission {
 public:
  /// Distances at which the show-room, the other car destinations and the on-foot ones count as
  /// reached.
  static constexpr float SHOWROOM_DISTANCE = 20;
  static constexpr float DESTINATION_DISTANCE = 5;

  /// The coin reward.
  int reward = 10000;
  engine::Ref<GasStation> gasStation;
  /// Where the car is put after refuelling.
  engine::Ref<engine::Transform> gasStationCarSpawn;
  /// Carried for the scene; the mission does not read it.
  engine::Ref<CarShowRoom> carShowRoom;
  engine::Ref<engine::Transform> carShowroomRoutePoint;
  engine::Ref<engine::Transform> carShowRoomSpawnInside;
  engine::Ref<engine::Transform> viewCarTargetPoint;
  engine::Ref<engine::Transform> carShowRoomExitTargetPoint;
  engine::Ref<engine::Transform> carShowRoomCarSpawn;
  engine::Ref<CarServiceCommon> carService;
  engine::Ref<engine::Transform> carServiceRoutePoint;
  engine::Ref<engine::Transform> carServiceCarSpawn;
  /// Carried for the scene; the mission does not read it.
  engine::Ref<Garage> newGarage;
  engine::Ref<engine::Transform> newGarageRoutePoint;
  engine::Ref<engine::Transform> newGarageCarSpawn;
  /// Objective text ids.
  std::string gasStationTargetText;
  std::string showroomTargetText;
  std::string viewCarTargetText;
  std::string continueTutorialTargetText;
  std::string carServiceTargetText;
  std::string newGarageTargetText;
  std::string openDoorText;
  std::string enterCarText;

  // Found at start on the mission car and the gas station.
  engine::Ref<CarPart> gasTank;
  engine::Ref<CarPart> driverDoor;
  engine::Ref<CarEnterThumb> enterThumb;
  engine::Ref<CarPartThumb> gasTankThumb;
  engine::Ref<CarPartThumb> doorThumb;
  engine::Ref<CarPartThumb> doorThumbInside;
  engine::Ref<InteractiveThumb> gasStationPistolThumb;

  void Describe(engine::Fields& f) override;
  void OnDisable() override;

  /// Offers the tutorial: its screen acts as if the player stood in its start zone, with the
  /// entry dialog shown at once (nothing while that dialog already shows).
  void ShowEnterUI();
  /// The screen as a tutorial screen, or none.
  TutorialMissionUI* missionUI() const;
  /// Sends the stage to analytics and sets the task of the display's current stage.
  void TutorialMissionStage_onTutorialStageComplete(TutorialMissionStage* stage);

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }

 private:
  // The task handlers, in the order the tutorial meets them.
  void OnCarInPlace(bool inPlace);
  void OnCarStoppedAtGasStation();
  void OnDoorBeforeRefuelling(bool opened);
  void OnFirstExit(bool inCar);
  void OnFlapBeforeRefuelling(bool opened);
  void OnPistolBeforeRefuelling(bool inCar);
  void OnRefuel(GlobalEvents::RefuelType type);
  void OnPistolAfterRefuelling(bool inCar);
  void OnFlapAfterRefuelling(bool opened);
  void OnDoorAfterRefuelling(bool opened);
  void OnInCarAfterRefuelling(bool inCar);
  void OnServiceExit(ICarService* service);

  /// The car the tutorial drives: the mission car, else the current one.
  CarManagerCar TutorialCar() const;
  /// Objective on a button or place; a missing one is logged and skipped.
  void Target(engine::Component* at, const std::string& text, bool withPreview, const char* what);
  void TargetPlace(engine::Transform* at, const std::string& text, bool withPreview, bool icon, const char* what);
  /// A delayed call on the mission (dropped when it stops).
  void After(float seconds, std::function<void()> action);
  void ShowPreloader();
  /// The gas station's hints and the back key back on.
  void RestoreStationAndBackKey();
  /// Removes every handler of the mission.
  void StopListening();

  struct Tokens {
    int stage = -1, carInPlace = -1, doorBefore = -1, firstExit = -1, flapBefore = -1, refuel = -1,
        pistolBefore = -1, pistolAfter = -1, flapAfter = -1, doorAfter = -1, inCarAfter = -1, serviceExit = -1;
  } tokens_;
  /// The station and parts the handlers were bound on (they may be gone by the end).
  engine::Ref<GasStation> listenedStation_;
  engine::Ref<CarPart> listenedDoor_;
  engine::Ref<CarPart> listenedFlap_;
};
