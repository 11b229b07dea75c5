#include "engine/navigation/navigation_settings.h"

#include "engine/assets/resources.h"

namespace engine {

NavMeshBuildSettings NavigationSettings::Load() {
  if (auto* asset = Resources::Load<NavigationSettings>("NavigationSettings")) return asset->build.Validated();
  return NavMeshBuildSettings{};
}

}  // namespace engine
