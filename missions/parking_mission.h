#pragma once
// A parking course: the player gets a mission car inside a small course and must stop it in
// each of the course's places in turn, facing the place's way, for one second. Places may hitch
// a trailer or load a car on the way; hits on the course's obstacles count, and too many fail
// the run, as does the timer.
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "missions/parking_mission_config.h"
#include "missions/timed_mission.h"

namespace engine {
class Renderer;
class Collision;
}  // namespace engine
class CityLifeController;
class IParkingMissionUI;
class ParkingMissionContentConfig;
class ParkingPoint;
class Vexa_CarControllerV3;

class ParkingMission : public TimedMission {
 public:
  /// Shown in the enter dialog only; there is no 0.
  enum class Difficulty { Low = 1, Medium = 2, High = 3, Max = 4 };

  /// Seconds between two counted hits.
  static constexpr float HIT_PROTECTION_TIME = 0.5f;
  /// Metres added to each horizontal side of a place.
  static constexpr float TRIGGER_SIZE_OFFSET = 0.4f;
  /// Body colour of a fixed mission car.
  static constexpr const char* CHASIS_COLOR = "#FFDE00";
  /// The text id of each difficulty.
  static const std::map<Difficulty, std::string> DifficultyNameTagsMap;

  // Settings.
  int reward = 5000;
  Difficulty difficulty = Difficulty::Low;
  /// Most traffic cars and most pedestrians while the mission runs.
  int cityLifeEntitiesCount = 0;
  int maxHits = 3;
  /// Layers whose colliders count as hits.
  engine::LayerMask hitMask;
  /// Fail reason text id when the hits run out.
  std::string hitsFailReason = "label_too_many_hits";

  // Run-time state.
  /// Hits counted in this run.
  int HitsCount = 0;
  /// Index of the active place.
  int CurrentPoint = 0;
  /// Places of the loaded course.
  int MaxPoints = 0;
  /// Game time of the last counted hit.
  float lastHitTime = 0;
  /// The course's places, in hierarchy order.
  std::vector<engine::Ref<ParkingPoint>> parkingPoints;
  engine::Ref<ParkingMissionContentConfig> contentConfig;
  /// The first renderer under the mission car's combined body.
  engine::Ref<engine::Renderer> combinedChasisRenderer;
  /// The first renderer under the trailer hitched to the mission car, or none.
  engine::Ref<engine::Renderer> trailerRenderer;
  /// The running parking test.
  engine::RoutineHandle checkCarBoundsCoroutine;
  /// Unrotated sizes of the car body and of the trailer.
  engine::Vector3 carSize;
  engine::Vector3 trailerSize;
  engine::Ref<CityLifeController> cityLifeController;

  void Describe(engine::Fields& f) override;
  /// The timed mission's creation, then a car of its own and no timer at start.
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  /// Hands control to the player and activates the first place.
  void OnParkingStarted();
  /// Makes a place the active one and restarts the parking test.
  void OnPointChanged(int index);
  /// The parking test of the active place, every 0.1 s.
  engine::Routine WaitUntilCarWillBeInsideTheTrigger();
  /// The next place, or the win after the last.
  void OnPointReached();
  /// Runs the actions of a place.
  void SendPointReachedActions(int index);
  /// Finds and measures the trailer hitched to the mission car.
  void RefreshCarTrailer();
  /// Measures the car and resizes every place to fit it.
  engine::Routine CalculateSizesAndScaleParkingPointsFitToCarAsync();
  /// Every vehicle controller's collisions; the mission car's on hitMask layers are hits.
  void OnCarCollision(Vexa_CarControllerV3* car, const engine::Collision& collision);
  /// Counts a hit; the last one fails the run.
  void OnCarHit();
  void SubscribeToCollisionEvents();
  void UnsubscribeFromCollisionEvents();
  /// Switches the scene object two levels above the start trigger (bound in scenes).
  void SetMissionActive(bool active);
  /// Fills the parking rows of the enter dialog (the mission screen calls it).
  void EnterUI();
  /// The mission's screen as the parking heads-up display, or null.
  IParkingMissionUI* missionUI() const;
  /// The per-car parking configuration.
  static ParkingMissionConfig& config() { return ParkingMissionConfig::instance(); }

  void ManageMissionTrigger(MissionTrigger* trigger, bool hideAll) override;
  void OnPlayerCarCreated(CarManagerCar& playerCar) override;
  void OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger) override;
  int GetReward() override;
  int GetFinalReward() override;
  /// Stops counting hits, then the base finish.
  void FinishMission(MissionResult result) override;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override;
  engine::Routine OnMissionContentCreated(engine::GameObject& contentRoot) override;
  engine::Routine OnMissionContentDestroyed() override;

 private:
  /// The car group of the mission car (the fixed car or the current car), or null.
  const ParkingMissionConfig::Config* CarGroup() const;
  int collisionToken_ = -1;
  /// The delayed hand-over after the preview.
  engine::RoutineHandle parkingStart_;
};
