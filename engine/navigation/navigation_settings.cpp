/*
 * Finds the settings asset through Resources on each call and hands out one part of it, with a
 * built-in fallback when there is none, so callers need no null check.
 */
#include "engine/navigation/navigation_settings.h"

#include "engine/assets/resources.h"
#include "engine/log/debug.h"

namespace engine {

NavMeshBuildSettings NavigationSettings::Load() {
  if (auto* asset = Resources::Load<NavigationSettings>("NavigationSettings")) return asset->build.Validated();
  return NavMeshBuildSettings{};
}

ObstacleAvoidanceType NavigationSettings::LoadAvoidanceQuality() {
  constexpr auto best = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  auto* asset = Resources::Load<NavigationSettings>("NavigationSettings");
  if (!asset) return best;
  int level = static_cast<int>(asset->avoidanceQuality);
  if (level < 0 || level > static_cast<int>(best)) {
    Debug::LogWarning("Navigation settings: avoidanceQuality {0} is out of range, using {1}", level,
                      static_cast<int>(best));
    // Corrects the asset object itself, so a later call that gets the same object finds a valid
    // level and doesn't warn again.
    asset->avoidanceQuality = best;
  }
  return asset->avoidanceQuality;
}

std::vector<float> NavigationSettings::LoadAreaCosts() {
  if (auto* asset = Resources::Load<NavigationSettings>("NavigationSettings")) return asset->areaCosts;
  return {};
}

}  // namespace engine
