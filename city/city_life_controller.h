#pragma once
// Keeps the city alive around the active camera: pedestrians in a ring of 50-150 m and traffic
// cars in a ring of 50-300 m, spawned in front of the camera from pooled template copies and
// taken back once they fall out of range or behind. One controller per play scene; missions and
// online play switch city life off and on by disabling and enabling it.
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/runtime/routine.h"

class CityLifeSettings;
class Citizen;
class TrafficCarV2;
class TrafficPoint;

class CityLifeController final : public engine::Behaviour {
 public:
  /// Redraws allowed when a spawn point is not in front of the camera.
  static constexpr int MAX_ITERATIONS_TO_FIND_PLACE = 5;
  /// Threshold of the in-front test: metres ahead of the camera's plane, not an angle.
  static constexpr float MIN_SPAWN_VECTOR_DOT = 0.2f;
  /// Radius around a traffic spawn position that must hold no other traffic collider.
  static constexpr float TRAFFIC_SPAWN_CLEAR_RADIUS = 5;
  /// Real seconds a copy given back waits in the pool for reuse.
  static constexpr float POOL_CACHE_TIME = 10;

  // Settings.
  int citizenMaxCount = 50;
  float citizenMinDistance = 50;
  float citizenMaxDistance = 150;
  /// Editor aid only.
  bool citizenPointsShown = false;
  /// Editor aid only: parent of the pedestrian points.
  engine::Ref<engine::Transform> citizenPointsContainer;
  int trafficMaxCount = 30;
  float trafficMinDisance = 50;
  float trafficMaxDistance = 300;
  /// Tints for traffic car bodies.
  std::vector<engine::Color> randomTrafficColors{{0, 0, 0, 1},       {1, 1, 1, 1}, {1, 0, 0, 1},
                                                 {0, 1, 0, 1},       {0.5f, 0.5f, 0.5f, 1},
                                                 {0, 0, 1, 1},       {1, 0.92156863f, 0.015686275f, 1}};

  // Run-time state.
  float trafficMinDisanceSqr = 0;
  float trafficMaxDistanceSqr = 0;
  /// Pedestrians owned now.
  std::vector<engine::Ref<Citizen>> citizens;
  /// Traffic cars owned now.
  std::vector<engine::Ref<TrafficCarV2>> trafficCars;
  /// Pedestrian candidates of the latest pedestrian cycle.
  std::vector<engine::Vector3> citizenPoints;
  /// Every traffic graph point under the controller, inactive ones included.
  std::vector<engine::Ref<TrafficPoint>> trafficAllPoints;
  /// Traffic candidates of the latest traffic cycle.
  std::vector<engine::Ref<TrafficPoint>> trafficPoints;
  /// The camera pose, copied every frame.
  engine::Vector3 cameraPosition;
  engine::Vector3 lookDirection;
  /// No-spawn boxes for pedestrians (missions set them).
  std::vector<engine::Bounds> customObstaclesData;

  /// The scene's controller, or null.
  static CityLifeController* Instance();
  /// The shared city settings.
  static CityLifeSettings* Settings();

  int CitizensMaxCount() const { return citizenMaxCount; }
  void SetCitizensMaxCount(int count) { citizenMaxCount = count; }
  int TrafficMaxCount() const { return trafficMaxCount; }
  void SetTrafficMaxCount(int count) { trafficMaxCount = count; }

  /// A uniformly drawn pedestrian candidate, or zero when there is none.
  engine::Vector3 RandomCitizenPoint() const;
  /// A uniformly drawn traffic candidate, or null.
  TrafficPoint* RandomTrafficPoint() const;
  /// A uniformly drawn traffic tint.
  engine::Color RandomTrafficColor() const;
  /// Takes ownership of a pedestrian and sends it walking (also for passengers handed back).
  void AddCitizen(Citizen& citizen);
  /// Replaces the no-spawn boxes.
  void SetCustomObstacles(std::vector<engine::Bounds> boxes) { customObstaclesData = std::move(boxes); }
  void ClearCustomObstacles() { customObstaclesData.clear(); }
  /// False when the point lies in any no-spawn box, boundaries included.
  bool IsSpawnPointValid(const engine::Vector3& point) const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static bool IsInFront(const engine::Vector3& point);

  engine::Routine CitizensCycle();
  engine::Routine TrafficCycle();
  engine::Routine DespawnCheck();
  engine::Routine SpawnCitizen();
  engine::Routine SpawnTrafficCar();
  void UpdateCitizenPoints();
  void UpdateTrafficPoints();
  void UpdateCameraPose();
  void CheckCitizens();
  void CheckTrafficCars();

  void OnCitizenReachDestination(Citizen* citizen, engine::Vector3 destination);
  void OnCitizenRequestDestination(Citizen* citizen);
  void OnTrafficReachDestination(TrafficCarV2* car, TrafficPoint* point);
  /// Unsubscribes both handlers and gives the copy back to the pool.
  void TakeBack(Citizen& citizen);
  void TakeBack(TrafficCarV2& car);
};
