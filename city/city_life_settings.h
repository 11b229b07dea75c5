#pragma once
// The values that the city's pedestrians, traffic cars and crosswalks share, in one asset
// ("CityLifeSettings"): what to spawn and how often, the layers that points and obstacles sit
// on, the navigation agents' values and the brake curves of traffic.
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/animation_curve.h"
#include "engine/navigation/nav_mesh_agent.h"

class CityLifeSettings final : public engine::Asset {
 public:
  static constexpr const char* FILE_NAME = "CityLifeSettings";

  /// The values every navigation agent of one kind is given.
  struct NavMeshAgentConfig {
    int agentType = 0;
    float baseOffset = 0;
    float speed = 1;
    /// Degrees per second.
    float angualarSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    bool autoBraking = true;
    float radius = 0.25f;
    float height = 2;
    engine::ObstacleAvoidanceType quality = engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int priority = 50;
    bool autoTravelOffMeshLink = true;
    bool autoRepath = true;
    /// Areas the agent may walk (bit i = area i).
    int walkableMask = 0;

    /// Copies every value above onto the agent.
    void ApplyConfig(engine::NavMeshAgent& agent) const;
    void Describe(engine::Fields& f);
  };

  /// Spawn settings of one kind (pedestrians or traffic).
  struct Config {
    /// Period of the spawn cycle, seconds.
    float updateTime = 0.25f;
    /// Resource names of the templates.
    std::vector<std::string> prefabNames;
    /// Traffic: colliders on this layer near a spawn position block it.
    int layer = 0;
    /// Pedestrians: the layers whose bodies make a pedestrian dodge.
    int collisionMask = -1;
    /// Pedestrians: the layer of the candidate point objects.
    int pointLayer = 0;
    NavMeshAgentConfig navMeshAgentConfig;

    /// The mask of `layer` alone.
    int layerMask() const { return 1 << (layer & 31); }
    /// The mask of `pointLayer` alone.
    int pointMask() const { return 1 << (pointLayer & 31); }
    /// A uniformly drawn template name; null when there is none.
    const std::string* RandomPrefabName() const;
    void Describe(engine::Fields& f);
  };

  Config citizenConfig;
  /// The navigation area of the crossing links.
  int crosswalkArea = 0;
  Config trafficConfig;
  /// Brake share by distance ratio, for crosswalk stops and obstacles.
  engine::AnimationCurve brakeForceCurve{{{0, 0, 0, 0}, {0.8f, 0, 0, 0}, {1, 1, 0, 0}, {1.5f, 0, 0, 0}, {2, 0, 0, 0}}};
  /// Brake share by steering ratio.
  engine::AnimationCurve brakeForceAtStearing{{{0, 0.3f, 0, 0}, {1, 0, 0, 0}}};

  /// Pedestrian areas, crossing area and road areas together: where mission people may walk.
  int allWalkableAreas() const;

  /// The asset, loaded on first use; null when it is missing or of another kind.
  static CityLifeSettings* Instance();
  /// Loads the asset; null when it is missing or of another kind.
  static CityLifeSettings* GetOrCreate();

  void Describe(engine::Fields& f) override;
};
