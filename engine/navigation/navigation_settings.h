#pragma once
// The shipped bake settings: data/Resources/NavigationSettings.json.
#include "engine/assets/asset.h"
#include "engine/navigation/nav_mesh_build_settings.h"

namespace engine {

class NavigationSettings : public Asset {
 public:
  NavMeshBuildSettings build;

  void Describe(Fields& f) override { build.Describe(f); }

  /// The shipped settings, validated; the defaults when the asset is missing.
  static NavMeshBuildSettings Load();
};

}  // namespace engine
