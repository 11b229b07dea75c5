#pragma once
// The circuit race: the mission car starts on a grid among AI opponents, a preview camera
// circles it, a countdown runs, then the cars race a closed circuit of waypoints for a number of
// laps. The player's place at the line decides the result and scales the coin reward; the best
// lap time of each race is stored. Drag races and time trials extend it.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "missions/race_car_v2.h"
#include "missions/timed_mission.h"

namespace engine {
class MeshRenderer;
class Prefab;
class Shader;
}  // namespace engine
class CarState;
class RaceUI;
class RaceWaypoint;
class SpawnPoints;
class Vexa_AIWaypointsContainer;

class RaceMission : public TimedMission {
 public:
  /// Which cars the opponents may drive.
  enum class AIType { ALL = 0, USER_CAR_ONLY = 1, SPECIFIC = 2 };

  /// Map marker scale of the current waypoint marker (the next one shows at half of it).
  static constexpr float WAYPOINT_MARKER_SCALE = 0.7f;
  /// Seconds between two rankings of the cars.
  static constexpr float LEADERBOARD_UPDATE_TIME = 0.2f;
  /// The nicknames the AI drivers wear on their name plates.
  static const std::array<const char*, 29> RANDOM_AI_NAMES;
  /// A uniformly random entry of RANDOM_AI_NAMES (pursuit missions name their drivers too).
  static std::string RANDOM_AI_NAME();

  // Settings, as the scene sets them.
  /// Coins for the winner; each place behind halves it.
  int reward = 500;
  /// Grid places in use, the player's included.
  int racersCount = 1;
  /// The last lap, counted from 0: the race covers the circuit laps + 1 times.
  int laps = 0;
  /// The player wins in one of these first places (0 or less reads as 1).
  int maxPositionToWin = 2;
  /// The circuit; the first container among the children when unset.
  engine::Ref<Vexa_AIWaypointsContainer> waypoints;
  /// The grid: place i is the i-th point; the first one among the children when unset.
  engine::Ref<SpawnPoints> spawn;
  /// The waypoint marker: a RaceWaypoint with a map marker.
  engine::Prefab* waypointPrefab = nullptr;
  /// Opponents steer straight at their waypoint rather than along the navigation mesh.
  bool simpleAiNavigation = true;
  AIType aiType = AIType::ALL;
  /// Take the opponents' target rating from the player's car.
  bool usePlayerCarWeight = false;
  /// The opponents' target rating and the largest difference accepted.
  int aiWeight = 0;
  int aiWeightSpread = 30;
  /// The cars allowed for SPECIFIC.
  std::vector<std::string> aiCars;

  // Run-time state.
  /// The mission's screen when it is a race panel.
  engine::Ref<RaceUI> raceUI;
  /// Every racer, the player's first at the start, kept leader first during the race.
  std::vector<engine::Ref<RaceCarV2>> AllRaceCars;
  /// The markers of the player's current and next waypoint.
  engine::Ref<RaceWaypoint> currentRaceWaypoint;
  engine::Ref<RaceWaypoint> nextRaceWaypoint;
  /// The cars the opponents may drive, each with the tuning tier it is dressed in.
  std::map<const CarState*, int> AvailableAiCars;
  /// The car shader whose renderers the clip threshold acts on.
  engine::Shader* TZShader = nullptr;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  /// The index of the mission car's progress in AllRaceCars (0 leads); 0 without a mission car.
  int PlayerPosition() const;
  /// The player's grid place.
  int PlayerSpawnNumber = 0;
  /// The player's lap count as last handled.
  int LapPassed = 0;
  /// The stored best lap of this race, "{0}_best_time" of the mission id; 0: none yet.
  float BestRaceTime() const;
  void SetBestRaceTime(float value);
  /// The racers: racersCount, or the grid's places when it has fewer (1 without a grid).
  int RacersOnGrid() const;
  /// The circuit's length times the laps covered; 0 without a circuit.
  float RacePathDistance() const;
  /// The stored key of a race's best lap.
  static std::string BestTimeKey(const std::string& missionId);

  /// The grid is set: preview camera on the mission car, countdown after the preview.
  void OnRaceReady();
  /// Starts OnExitRace on the mission (the panel's exit button).
  void ExitRace();
  /// The opponent cars allowed by the kind, each with its tuning tier; the player's current car
  /// at its average tier when nothing else is allowed.
  static std::map<const CarState*, int> GetAvailableAI(AIType aiType, int rating, int spread,
                                                       const std::vector<std::string>& aiCars);
  /// Switches the clip threshold of the renderers' own material copies on or off.
  static void OnOffClipThreshold(const std::vector<engine::MeshRenderer*>& renderers, bool enable);
  /// The car's mesh renderers (children included) whose material uses the car shader.
  std::vector<engine::MeshRenderer*> CarShaderRenderers(engine::GameObject& car) const;

  /// Registers the race panel with the countdown first, then starts it.
  void StartCountDown() override;
  /// Places the markers.
  void OnCountdownStarted() override;
  /// At 1 the car camera takes over from the preview.
  void OnCountdownUpdate(int time) override;
  /// Go: the player drives, the opponents leave neutral, the lap timer starts.
  void OnCountdownCompleted() override;

  // New steps a subclass may override.
  virtual CarManagerCar OnCreateOpponent(int index);
  virtual engine::Routine CreateOpponentsAsync();
  virtual void OnOpponentCreated(CarManagerCar& opponent);
  virtual RaceCarV2::PlayerConfig OnCreatePlayerConfig(CarManagerCar& car);
  virtual RaceCarV2::PlayerConfig OnCreateOpponentConfig(CarManagerCar& car);
  virtual engine::Routine OnExitRace();
  virtual void OnOpponentWaypointChanged(RaceCarV2* car, int waypoint);
  virtual void OnPlayerWaypointChanged(RaceCarV2* car, int waypoint);
  virtual void OnLapChanged();
  virtual float OnUpdateBestRaceTime(float current, float best);
  virtual int OnRefreshPlayerSpawnNumber();
  virtual void DestroyOpponents();
  virtual void OnUpdateLeaderboard();
  virtual bool IsCarHigherInLeaderboard(const RaceCarV2& car1, const RaceCarV2& car2);
  virtual void RefreshRaceWaypoints();
  /// Returns both markers to the pool.
  void RemoveRaceWaypoints();

 protected:
  CarManagerCar OnCreatePlayerCar() override;
  void OnPlayerCarCreated(CarManagerCar& playerCar) override;
  engine::Routine FinishMissionCoroutine(MissionResult result) override;
  engine::Routine OnRestart() override;
  engine::Transform& GetPlayerCarSpawn() override;
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return reward; }
  int GetFinalReward() override;

 private:
  engine::Routine LeaderboardRoutine();
  /// The finish sequence proper; FinishMissionCoroutine logs its result around it.
  engine::Routine RaceFinish(MissionResult result);
  /// The car's name plate, when it has one, shows the nickname and the placeholder avatar.
  static void ShowNamePlate(CarManagerCar& car, const std::string& nickname);
  /// The car is the mission car.
  bool IsPlayerCar(const RaceCarV2& car) const;
  /// Places one marker at a waypoint as the current (gate shown) or the next one.
  void PlaceMarker(RaceWaypoint& marker, int waypoint, bool finish, bool current);
  RaceWaypoint* TakeMarker();
  void ReturnMarker(engine::Ref<RaceWaypoint>& marker);

  /// The progress listeners, by car, to take off again.
  struct Listener {
    engine::Ref<RaceCarV2> car;
    int token = -1;
  };
  std::vector<Listener> listeners_;
  /// The clean-up of this run already ran (a cancel, a restart or the end routine).
  bool exited_ = false;
  engine::RoutineHandle leaderboard_;
};
