#pragma once
// The shipped navigation settings: data/Resources/NavigationSettings.json (the bake's settings,
// and the crowd's avoidance quality).
#include <vector>

#include "engine/assets/asset.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build_settings.h"

namespace engine {

class NavigationSettings : public Asset {
 public:
  NavMeshBuildSettings build;
  /// The best avoidance the crowd gives any agent; agents asking for more get this. Lower levels
  /// sample fewer velocities per agent and frame (cheaper crowds on slow phones).
  ObstacleAvoidanceType avoidanceQuality = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  /// Cost per metre of areas 0, 1, ...; areas not listed cost 1.
  std::vector<float> areaCosts;

  void Describe(Fields& f) override {
    build.Describe(f);
    f("avoidanceQuality", avoidanceQuality);
    f("areaCosts", areaCosts);
  }

  /// The shipped bake settings, validated; the defaults when the asset is missing.
  static NavMeshBuildSettings Load();
  /// The shipped avoidance quality (an unknown level is logged and the highest used); the highest
  /// when the asset is missing.
  static ObstacleAvoidanceType LoadAvoidanceQuality();
  /// The shipped area costs (see areaCosts); empty when the asset is missing.
  static std::vector<float> LoadAreaCosts();
};

}  // namespace engine
