#pragma once
// A police pursuit: in the police car the player drives to a meeting place where suspect cars
// appear and flee along a waypoint circuit through traffic; the player rams them until every one
// is wrecked (success) before the timer ends (failure). The suspects are catalogue AI cars driven
// by the race driver, whose health collisions wear down; the last wreck gets a 3.5 s shot.
#include <string>
#include <vector>

#include "crime_missions/police_mission.h"
#include "engine/object/ref.h"
#include "missions/race_car_v2.h"
#include "ownership/car_manager_car.h"

namespace engine {
class Sprite;
}
class PursuitCamera;
class PursuitMissionUI;
class RaceCarController;
class SimpleTutorialUI;
class SpawnPoints;
class Vexa_AIWaypointsContainer;

class PursuitMission : public PoliceMission {
 public:
  /// Seconds of the success shot and its field of view.
  static constexpr float PURSUIT_CAMERA_TIME = 3.5f;
  static constexpr float PURSUIT_CAMERA_FOV = 50;

  /// One suspect: catalogue car id, tier of its random tuning, its driver's full health.
  struct AIConfig {
    std::string car = "car_2107";
    int tear = 0;
    int health = 1000;
    void Describe(engine::Fields& f);
  };

  /// Shown once, before the first pursuit.
  engine::Ref<SimpleTutorialUI> tutorial;
  /// The suspects' places, one point per suspect in list order.
  engine::Ref<SpawnPoints> aiSpawn;
  /// The circuit the suspects drive.
  engine::Ref<Vexa_AIWaypointsContainer> waypoints;
  bool simpleAiNavigation = true;
  std::vector<AIConfig> aiCars{AIConfig{}};
  /// Text and icon of the marker on each suspect.
  std::string suspectTargetTextId;
  engine::Sprite* suspectTargetSprite = nullptr;
  /// The success-shot camera.
  engine::Ref<PursuitCamera> pursuitCamera;

  // Run-time state.
  /// The suspects of the current run, in creation order.
  std::vector<CarManagerCar> opponentCars;
  /// The driver of the suspect wrecked last.
  engine::Ref<RaceCarController> lastDestroyedOpponent;

  /// The screen when it is a pursuit screen, else none.
  PursuitMissionUI* pursuitUI() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  void OnPlayerCarCreated(CarManagerCar& playerCar) override;
  /// playerCarSpawn; without one (logged) the base spawn.
  engine::Transform& GetPlayerCarSpawn() override;
  /// The tutorial gate, then the pursuit start.
  void OnPlayeReachMissionPlace() override;
  /// The police hand-over, then the target on the meeting place.
  void OnPlayerInPoliceCar() override;

  /// Creates one suspect car at point spawnNumber of aiSpawn (empty record: none).
  virtual CarManagerCar OnCreateOpponent(const AIConfig& config, int spawnNumber);
  /// Configures a created suspect: circuit, health, wreck handler, random tuning.
  virtual void OnOpponentCreated(CarManagerCar& opponent, const AIConfig& config);
  /// The suspect's driver record: its network view and a random AI name.
  virtual RaceCarV2::PlayerConfig OnCreateOpponentConfig(CarManagerCar& car);

  /// Runs the exit routine as a routine of the mission and returns at once.
  void ExitMission();

 protected:
  engine::Routine OnRestart() override;
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;

 private:
  engine::Routine CreateOpponentsAsync();
  void SetOpponentsActive(bool active);
  void OnPursuitStarted();
  void OnOpponentStarted(CarManagerCar& opponent);
  void SimpleTutorialUI_onTutorialClosed(SimpleTutorialUI* closed);
  void RaceCar_onDestroyed(RaceCarController* driver);
  engine::Routine OnPursuitFinished(MissionResult result);
  engine::Routine OnExitMission();
  void DestroyOpponents();
};
