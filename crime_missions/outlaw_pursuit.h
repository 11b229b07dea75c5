#pragma once
// The pursuit where the player is the one chased: a mission car, police cars driven by the race
// driver chasing it, the car's health worn down by hits (below zero: busted, a circling camera
// for five seconds, then failure), the opening camera flight, the exit and the restart. The
// destination and checkpoint pursuits build on it and create the police cars.
#include <string>
#include <vector>

#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "missions/timed_mission.h"
#include "ownership/car_manager_car.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine
class CarState;
class MotionCamera;
class OutlawPursuitCamera;
class OutlawPursuitUI;
class SpawnPoints;

class OutlawPursuit : public TimedMission {
 public:
  /// Seconds of the busted scene before the failure, and its field of view.
  static constexpr float PURSUIT_CAMERA_TIME = 5;
  static constexpr float PURSUIT_CAMERA_FOV = 80;
  static constexpr const char* BUSTED_ID = "label_busted";
  static constexpr const char* TIMED_ID = "label_time_out";
  /// Police top speed during the opening flight (checkpoint pursuit).
  static constexpr float OPPONENT_PREVIEW_SPEED = 5;
  /// Seconds before the loading cover goes after a finish or an exit.
  static constexpr float WAIT_TIME = 1;
  /// Seconds of the opening flight.
  static constexpr float START_TIME = 3;

  int reward = 0;
  int playerHealth = 100;
  /// Layers whose colliders damage the mission car.
  engine::LayerMask damageLayers = engine::LayerMask::Nothing;
  /// km/h.
  float opponentMaxSpeed = 250;
  float opponentMaxTorque = 3500;
  /// Where the own car is left when the player leaves a failed pursuit from its fail screen.
  engine::Ref<engine::Transform> teleportPlace;
  engine::Ref<OutlawPursuitCamera> pursuitCamera;
  engine::Ref<MotionCamera> motionCamera;
  /// Start of the opening flight and its speed (m/s).
  engine::Ref<engine::Transform> cameraStart;
  float cameraSpeed = 0;
  /// Catalogue id of the police car.
  std::string aiCar = "car_police";
  engine::Ref<SpawnPoints> aiSpawnPoints;
  /// Wreck effects: smoke for a petrol car, sparks for an electric one.
  engine::Prefab* smokePrefab = nullptr;
  engine::Prefab* sparkPrefab = nullptr;

  // Run-time state.
  /// Every police car of this run, active or not.
  std::vector<CarManagerCar> opponents;
  /// The catalogue entry of aiCar, looked up at each start (none: no police, logged).
  const CarState* opponentState = nullptr;
  /// The car camera was put in third person for the busted scene.
  bool isWrongCameraMode = false;

  /// The screen when it is an outlaw pursuit screen, else none.
  OutlawPursuitUI* pursuitUI() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  void OnPlayerCarCreated(CarManagerCar& playerCar) override;
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }

  /// Clears the scene: police gone, own car back (at teleportPlace when doTeleport).
  virtual engine::Routine OnExitMission(bool doTeleport, bool withPreloader);
  /// The opening flight, then the chase and its timer.
  virtual engine::Routine StartPursuit();

  /// A police car at the point, chasing the mission car (empty record: none, logged).
  CarManagerCar CreateOpponent(engine::Transform& point);
  /// Destroys every police car of the run.
  void DestroyOpponents();
  /// The top speed of every police driver.
  void SetOpponentsSpeed(float maxSpeed);
  /// Runs OnExitMission as a routine of the mission.
  void ExitMission(bool doTeleport, bool hidePreloader);

 protected:
  engine::Routine FinishMissionCoroutine(MissionResult result) override;
  engine::Routine OnRestart() override;
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}

 private:
  void OnCarDestroyed();
  /// Police cars whose object is still active (inactive ones are skipped by the stops).
  template <typename F>
  void ForEachActiveOpponent(F&& f);
};
