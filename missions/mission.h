#pragma once
// The base of every offline mission: its settings, the start check and start sequence, the
// finish sequence (reward, completion, lock, save), the restart, and the show / hide / disable /
// reset cycle that the mission manager drives. Subclasses fill the abstract steps.
#include <cstdint>
#include <string>

#include "missions/base_mission.h"
#include "ownership/car_manager_car.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

class CarState;

class Mission : public BaseMission {
 public:
  /// Which manager objects hide while the mission runs.
  enum class Type { MAIN = 0, SIDE = 1 };

  static constexpr float MISSION_PLACE_DISTANCE_TRESHOLD = 15;
  static constexpr float COUNTDOWN_DELAY = 4;
  /// The wait the start, finish and restart sequences share.
  static constexpr float StaticPreloaderDelay = 0.5f;

  bool logs = false;
  /// Never locked after a finish.
  bool showAlways = false;
  /// Once completed, never offered again.
  bool singlePassMission = false;
  /// The pause screen offers its exit-mission button for this running mission.
  bool missionExitAvailable = true;
  Type type = Type::MAIN;
  bool doubleRewardAtFirstComplete = true;
  /// Pay the reward also on FAILURE and CANCEL.
  bool rewardAnyway = false;
  /// Lock minutes after a successful finish and after a failed or cancelled one.
  float lockAfterComplete = 30;
  float lockAfterFailure = 0;
  /// Where the mission car is placed.
  engine::Ref<engine::Transform> playerCarSpawn;
  bool moveMissionPlaceFirst = true;
  /// The mission creates its own car.
  bool instantiateCarForMission = true;
  /// Use missionCar rather than the player's current car.
  bool customMissionCar = false;
  std::string missionCar;
  /// Blueprint chance of the reward, in percent.
  int percentChance = 25;

  void Describe(engine::Fields& f) override;

  /// Raised when a mission succeeds for the first time, right after its completion is stored.
  static inline engine::WorldEvent<Mission*> onComplete;
  /// Raised by this mission when its start sequence has run and when it finished.
  engine::Event<Mission*> onStarted;
  engine::Event<Mission*> onFinished;

  /// The stored completion ("{0}_completed" is 1).
  bool IsCompleted() const;
  /// True when every mission is marked completed or this id's completion is stored.
  static bool IsMissionCompleted(const std::string& missionId);
  /// Ticks left of the lock after the last finish, never below 0.
  std::int64_t TimeToUnlock() const;
  bool Available() const;

  MissionResult Result() const { return result_; }
  bool DoubleReward() const { return doubleReward_; }
  bool BlueprintReward() const { return blueprintReward_; }
  bool IsRestarting() const { return restarting_; }
  /// The player's own car and the car the mission drives with (empty records: none).
  CarManagerCar OriginPlayerCar;
  CarManagerCar MissionPlayerCar;
  /// The coin reward shown before the start and the one paid at the end.
  virtual int GetReward() = 0;
  virtual int GetFinalReward() = 0;

  void StartMission() override;
  void FinishMission(MissionResult result) override;
  void RestartMission() override;
  void HideMission() override;
  void ShowMission() override;
  void StopCar() override;
  bool IsStartTriggerActive(bool hide) override;

  void Awake() override;
  void OnEnable() override;

  /// Ready to be taken again.
  void ResetMission();
  /// Into its lock after a finish (or at once reset when none is left).
  void DisableMission();
  /// Ends the lock at once and resets.
  void ForceReset();
  /// "Mission [{0}] : {1}" when logs is set.
  void Log(const std::string& msg) const;

  /// The stored key of a mission's completion and of its last finish time.
  static std::string CompletedKey(const std::string& missionId);
  static std::string FinishedKey(const std::string& missionId);

 protected:
  virtual engine::Routine FinishMissionCoroutine(MissionResult result);
  virtual engine::Routine OnRestart();
  virtual engine::Routine OnMissionStart() = 0;
  virtual engine::Routine OnMissionEnd(MissionResult result) = 0;
  virtual void OnMissionReset() = 0;
  virtual void OnMissionDisable() = 0;
  virtual void OnPlayeReachMissionPlace() {}
  /// Puts the player into the mission car: a car of its own, or the own car moved to the spawn.
  virtual void CreatePlayerCar();
  /// Chooses the mission car's catalogue entry and creates it.
  virtual CarManagerCar OnCreatePlayerCar();
  /// A car of that entry at the spawn, under the mission.
  virtual CarManagerCar CreatePlayerCar(const CarState& car, engine::Transform& spawn);
  virtual void OnPlayerCarCreated(CarManagerCar& /*playerCar*/) {}
  /// Gives the player the own car back (moved to the mission car's place when asked).
  virtual void DestroyPlayerCar(bool moveOriginCarToMissionCarPosition);
  void DestroyPlayerCar() { DestroyPlayerCar(true); }
  virtual void OnDestroyPlayerCar(CarManagerCar& car);
  /// playerCarSpawn, else the own car's place, else the mission's own.
  virtual engine::Transform& GetPlayerCarSpawn();
  virtual void OnReward();

  void RefreshDoubleReward();

  MissionResult result_ = MissionResult::CANCEL;
  bool doubleReward_ = false;
  bool blueprintReward_ = false;
  bool restarting_ = false;

 private:
  engine::Routine StartSequence();
  static engine::Routine RestartSequence(engine::Ref<Mission> self);
  engine::Routine ResetMissionDelayed(float delay);
};
