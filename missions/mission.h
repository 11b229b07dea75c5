#pragma once
// The base of every offline mission: its settings, the start check and start sequence, the
// finish sequence (reward, completion, lock, save), the restart, the show / hide / disable /
// reset cycle that the mission manager drives, the mission car, the fixed day time and the
// loaded content, and the objective and map targets with the distance checks. Subclasses fill
// the abstract steps.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "driving/trunk_item.h"
#include "engine/math/quaternion.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"
#include "missions/base_mission.h"
#include "missions/i_count_down_callback.h"
#include "ownership/car_manager_car.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
class CameraTargetV2;
class CarBehaviour;
class CarPart;
class CarState;
class Citizen;
class MapProjectable;
class TrunkController;

class Mission : public BaseMission, public ICountDownCallback {
 public:
  /// Which manager objects hide while the mission runs.
  enum class Type { MAIN = 0, SIDE = 1 };
  /// The sun position a mission may fix while it runs.
  enum class DayTime { NIGHT = 0, MORNING = 1, DAY = 2, EVENING = 3 };
  /// What a distance check measures from: the current car, the player on foot (the active
  /// camera), or the car while the player sits in one and the camera otherwise.
  enum class DestinationType { CAR = 0, PLAYER = 1, BOTH = 2 };

  static constexpr float MISSION_PLACE_DISTANCE_TRESHOLD = 15;
  /// Seconds a subclass previews the scene before its countdown.
  static constexpr float COUNTDOWN_DELAY = 4;
  static constexpr float TIMER_UPDATE_TIME = 0.5f;
  /// The wait the start, finish and restart sequences share.
  static constexpr float StaticPreloaderDelay = 0.5f;
  /// Seconds between two looks of a distance check.
  static constexpr float DESTINATION_CHECK_TIME = 0.2f;
  /// Real seconds a returned map marker waits in the pool for reuse.
  static constexpr float MAP_TARGET_CACHE_TIME = 10;
  /// The longest a restart waits for the cancelled run to be let go by the manager.
  static constexpr float RESTART_WAIT_LIMIT = 10;

  // Settings, as the scene sets them.
  bool logs = false;
  /// Must be completed before this one is offered.
  engine::Ref<Mission> previousMission;
  /// Never locked after a finish; offered even when a single-pass mission is completed.
  bool showAlways = false;
  /// Once completed, never offered again.
  bool singlePassMission = false;
  /// The pause screen offers its exit-mission button for this running mission.
  bool missionExitAvailable = true;
  /// Name of the content loaded at start from "MissionContent/"; empty: none.
  std::string contentPrefab;
  Type type = Type::MAIN;
  /// Pedestrians and traffic stay on while the mission runs.
  bool cityLifeEnabled = true;
  bool doubleRewardAtFirstComplete = true;
  /// Pay the reward also on FAILURE and CANCEL.
  bool rewardAnyway = false;
  /// The car must have a usable trunk.
  bool trunkRequired = false;
  /// The weapon panel shows while the mission runs.
  bool weaponRequired = false;
  /// What the trunk must hold a container for.
  TrunkItem::Type itemType = TrunkItem::Type::None;
  DayTime dayTime = DayTime::DAY;
  /// Fix the day time while the mission runs, and put the sun back at the end.
  bool applyDayTime = false;
  bool returnDayTime = false;
  /// Lock minutes after a successful finish and after a failed or cancelled one.
  float lockAfterComplete = 30;
  float lockAfterFailure = 0;
  /// Where the mission car is placed.
  engine::Ref<engine::Transform> playerCarSpawn;
  /// At start, send the player to missionPlace first.
  bool moveMissionPlaceFirst = true;
  /// The meeting place of the mission.
  engine::Ref<engine::Transform> missionPlace;
  /// Icon and localization id of the mission-place target.
  engine::Sprite* destinationTargetSprite = nullptr;
  std::string destinationTargetTextId;
  /// Template of the map marker put on targets, and of the clickable thumb put on characters.
  engine::Prefab* targetPrefab = nullptr;
  engine::Prefab* thumbPrefab = nullptr;
  /// The mission creates its own car.
  bool instantiateCarForMission = true;
  /// Use missionCar rather than the player's current car.
  bool customMissionCar = false;
  std::string missionCar;
  /// Blueprint chance of the reward, in percent.
  int percentChance = 25;
  /// Fuel consumption of the mission car.
  bool gasolineEnabled = false;

  void Describe(engine::Fields& f) override;

  /// Raised when a mission succeeds for the first time, right after its completion is stored.
  static inline engine::WorldEvent<Mission*> onComplete;
  /// Raised by this mission when its start sequence has run and when it finished.
  engine::Event<Mission*> onStarted;
  engine::Event<Mission*> onFinished;

  // Run-time state.
  /// The trunk of the current car, or none.
  engine::Ref<TrunkController> CarTrunk;
  /// The transforms of the start and the finish trigger (the last of each kind).
  engine::Ref<engine::Transform> StartTrigger;
  engine::Ref<engine::Transform> EndTrigger;
  /// The loaded content, or none.
  engine::Ref<engine::GameObject> missionContent;
  /// The player's own car and the car the mission drives with (empty records: none).
  CarManagerCar OriginPlayerCar;
  CarManagerCar MissionPlayerCar;
  /// The mission's objective markers in the order they were added; the last is camTarget.
  std::vector<engine::Ref<CameraTargetV2>> camTargets;
  /// One target transform and its map marker.
  struct MapTarget {
    engine::Ref<engine::Transform> target;
    engine::Ref<MapProjectable> marker;
  };
  /// The map marker of each target transform, one per target.
  std::vector<MapTarget> mapTargets;

  MissionResult Result() const { return result_; }
  bool DoubleReward() const { return doubleReward_; }
  bool BlueprintReward() const { return blueprintReward_; }
  bool IsRestarting() const { return restarting_; }

  /// The stored completion: "{0}_completed" is 1.
  bool IsCompleted() const;
  /// Whether a mission id is completed (or every mission is marked completed); the car
  /// catalogue and the tuning locks ask it.
  static bool IsMissionCompleted(const std::string& missionId);
  /// Stores the mission's completion and raises onComplete, when it was not completed yet.
  static void CompleteMission(Mission& mission);
  /// Ticks left of the lock after the last finish: never below 0, never above the lock.
  std::int64_t TimeToUnlock() const { return TimeToUnlock(result_); }
  /// The same, judged as if the last finish had that result (for a mission not yet created).
  std::int64_t TimeToUnlock(MissionResult lastResult) const;
  /// Offered: not completed, or unlocked and not single-pass; else showAlways.
  bool Available() const { return Available(result_); }
  bool Available(MissionResult lastResult) const;
  /// The previous mission, when there is one, is completed.
  bool AvailableInHierarchy() const;
  /// The current objective marker (the last one added), or none.
  CameraTargetV2* camTarget() const;
  /// None removes the last objective marker and hides it.
  void set_camTarget(CameraTargetV2* target);

  /// The stored key of a mission's completion and of its last finish time.
  static std::string CompletedKey(const std::string& missionId);
  static std::string FinishedKey(const std::string& missionId);

  // The mission's steps (a subclass may override).
  void StartMission() override;
  void FinishMission(MissionResult result) override;
  void RestartMission() override;
  void HideMission() override;
  void ShowMission() override;
  /// Stops the mission car and the own car at once.
  void StopCar() override;
  bool IsStartTriggerActive(bool hide) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Targets missionPlace and reports reaching it (OnPlayeReachMissionPlace).
  virtual void MarkMissionPlaceTarget();
  /// Puts the player into the mission car: a car of its own, or the own car moved to the spawn.
  virtual void CreatePlayerCar();
  /// Chooses the mission car's catalogue entry and creates it.
  virtual CarManagerCar OnCreatePlayerCar();
  /// A car of that entry at the spawn, under the mission.
  virtual CarManagerCar CreatePlayerCar(const CarState& car, engine::Transform& spawn);
  /// Refreshes CarTrunk.
  virtual void OnPlayerCarCreated(CarManagerCar& playerCar);
  /// Gives the player the own car back (moved to the mission car's place when asked).
  virtual void DestroyPlayerCar(bool moveOriginCarToMissionCarPosition);
  /// Destroys the car's object when it still exists.
  virtual void OnDestroyPlayerCar(CarManagerCar& car);
  /// The finish sequence.
  virtual engine::Routine FinishMissionCoroutine(MissionResult result);
  /// Waits a frame, then tells the screen about the restart.
  virtual engine::Routine OnRestart();
  /// A door, hood, trunk or flap of the current car opened or closed.
  virtual void OnPlayerCarPartStateChanged(CarPart* part, bool isOpened);
  /// The player entered or left one of the mission's zones.
  virtual void OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger);
  /// playerCarSpawn, else the own car's place, else the mission's own.
  virtual engine::Transform& GetPlayerCarSpawn();
  /// Fixes the sun for the day time and stops the day cycle.
  virtual void ApplyDayTime(DayTime time);
  /// Lets the day cycle go on (from the remembered sun when returnTime).
  virtual void ResetDayTime(bool returnTime);
  /// Replaces every target of the mission with this one.
  virtual void ApplyTarget(engine::Transform* target, const std::string& text, bool localized, bool withPreview,
                           engine::Sprite* icon, bool dynamic, bool withMapMarker);
  /// Adds an objective marker (the new camTarget) and, when asked, one map marker per target.
  virtual void AddTarget(engine::Transform* target, const std::string& text, bool localized, bool withPreview,
                         engine::Sprite* icon, bool dynamic, bool withMapMarker);
  /// Removes the target's objective marker and map marker; nothing without an objective marker.
  virtual void RemoveTarget(engine::Transform* target);
  virtual engine::Routine OnMissionStart() = 0;
  virtual engine::Routine OnMissionEnd(MissionResult result) = 0;
  virtual void OnMissionReset() = 0;
  virtual void OnMissionDisable() = 0;
  /// The coin reward shown before the start and the one paid at the end.
  virtual int GetReward() = 0;
  virtual int GetFinalReward() = 0;
  /// The mission place was reached; nothing in the base.
  virtual void OnPlayeReachMissionPlace() {}
  /// Pays the reward (double when DoubleReward) and rolls the blueprint.
  virtual void OnReward();
  /// Run once the content is made, and once it is gone; each waits a frame in the base.
  virtual engine::Routine OnMissionContentCreated(engine::GameObject& contentRoot);
  virtual engine::Routine OnMissionContentDestroyed();
  /// Starts the countdown with sound, this mission as its listener.
  virtual void StartCountDown();
  void OnCountdownStarted() override;
  void OnCountdownUpdate(int time) override;
  void OnCountdownCompleted() override;
  void OnCountdownCancelled() override;

  // Plain steps.
  /// Ready to be taken again.
  void ResetMission();
  /// Ends the lock at once and resets.
  void ForceReset();
  /// Into its lock after a finish (or at once reset when none is left).
  void DisableMission();
  /// Places every object and trigger for the mission's state.
  void UpdateMissionObjects(bool hideAll);
  /// Refreshes the mission's map markers.
  void RefreshMissionMarkers();
  /// Adds an object once (placed at once when the objects are placed); DetachObject removes it.
  void AttachObject(MissionObject& missionObject);
  void DetachObject(MissionObject& missionObject);
  /// Calls onReachDestination once when the player comes closer than the threshold (15 m,
  /// BOTH by default): after a frame, then every 0.2 s while the mission runs.
  void MarkDestinationTarget(engine::Transform& destination, std::function<void()> onReachDestination);
  void MarkDestinationTarget(engine::Transform& destination, float tresholdDistance,
                             std::function<void()> onReachDestination);
  void MarkDestinationTarget(engine::Transform& destination, float tresholdDistance, DestinationType destinationType,
                             std::function<void()> onReachDestination);
  /// Hides every objective marker and returns every map marker.
  void ClearTargets();
  /// Puts a thumb on the pedestrian's chest (a click calls action with it) and targets it.
  void AddTargetToCharacter(Citizen& citizen, std::function<void(Citizen&)> action, engine::Sprite* sprite,
                            const std::string& text);
  /// Removes the pedestrian's thumb and its target.
  void DestroyTarget(Citizen& citizen);
  void DestroyPlayerCar() { DestroyPlayerCar(true); }
  /// Follows the current car's parts and finds its trunk.
  void RefreshCurrentCar();
  /// CarTrunk = the trunk among the current car's children, or none.
  void RefreshCarTrunk();
  /// Loads the content (nothing without contentPrefab), and destroys it.
  engine::Routine CreateMissionContentAsync();
  engine::Routine DestroyMissionContentAsync();
  /// "Mission [{0}] : {1}" when logs is set.
  void Log(const std::string& msg) const;

 protected:
  void RefreshDoubleReward();

  MissionResult result_ = MissionResult::CANCEL;
  bool doubleReward_ = false;
  bool blueprintReward_ = false;
  bool restarting_ = false;

 private:
  engine::Routine StartSequence();
  engine::Routine FinishSequence(MissionResult result);
  static engine::Routine RestartSequence(engine::Ref<Mission> self);
  engine::Routine ResetMissionDelayed(float delay);
  void SubscribeCarParts(bool subscribe);

  /// The finish sequence runs (guards a second finish while it does).
  bool finishing_ = false;
  /// The objects were placed, and whether that placing hid them all.
  bool objectsPlaced_ = false;
  bool objectsHidden_ = false;
  /// The sun's rotation before ApplyDayTime, while one is remembered.
  engine::Quaternion savedSunRotation_;
  bool sunSaved_ = false;
  /// A mission car was set (it may have been destroyed since).
  bool hasMissionCar_ = false;
  /// The car whose part events the mission follows.
  engine::Ref<CarBehaviour> partsCar_;
  int partsToken_ = -1;
  /// The thumbs put on pedestrians.
  struct CharacterThumb {
    engine::Ref<Citizen> citizen;
    engine::Ref<engine::GameObject> thumb;
  };
  std::vector<CharacterThumb> characterThumbs_;
};
