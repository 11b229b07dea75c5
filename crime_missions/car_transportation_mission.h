#pragma once
// Car transport: a random catalogue car with a random tuning stands at a random spawn place; the
// player walks to it, opens the driver's door, gets in, reaches the escape place and then the
// end trigger. The time allowed follows the car's performance rating (the better, the less) and
// runs from the first getting in to the escape place. Runs with timerAtStart off and
// moveMissionPlaceFirst off: it sets its own first target, the car.
#include <string>

#include "engine/math/animation_curve.h"
#include "engine/object/ref.h"
#include "missions/timed_mission.h"
#include "ownership/car_manager_car.h"

namespace engine {
class Transform;
}
class CarEnterThumb;
class CarPart;
class CarPartThumb;
class SpawnPoints;
class Vexa_EnterExitCar;

class CarTransportationMission : public TimedMission {
 public:
  /// Shown and paid.
  int reward = 0;
  /// Seconds allowed by performance rating: 60 s at 70 easing to 20 s at 1500, held outside.
  engine::AnimationCurve missionTimeCurve = engine::AnimationCurve::EaseInOut(70, 60, 1500, 20);
  /// The possible places of the car.
  engine::Ref<SpawnPoints> spawn;
  /// The place to reach after getting in.
  engine::Ref<engine::Transform> escapePlace;
  std::string escapeTargetTextId;
  std::string enterCarTargetTextId;

  // Run-time state.
  /// The buttons of the car's driver's door and of getting in, and that door.
  engine::Ref<CarPartThumb> doorThumb;
  engine::Ref<CarEnterThumb> enterThumb;
  engine::Ref<CarPart> driversDoor;
  /// The player got in at least once in this run.
  bool carJacked = false;
  /// The escape place was reached.
  bool playerEscaped = false;

  void Describe(engine::Fields& f) override;
  void OnDisable() override;
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }
  void OnPlayeReachMissionPlace() override;

  /// A random catalogue car at a random spawn point, under the mission.
  CarManagerCar CreateMissionCar();
  /// Fuel per gasolineEnabled, a random tuning of tier 0 to 2, no map marker.
  void OnMissionCarCreated(CarManagerCar& car);
  /// The curve at the mission car's performance rating.
  float CalculateMissionTime();
  void DestroyMissionCar();
  void OnPlayerEscaped();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}

 private:
  void OnDoorOpenStateChanged(CarPart* part, bool opened);
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  /// The get-in button while the driver's door is open, else the door's button.
  void TargetDoorOrEnter(bool withPreview);
  void Listen(bool listen);
  bool listening_ = false;
  engine::Ref<CarPart> listenedDoor_;
};
