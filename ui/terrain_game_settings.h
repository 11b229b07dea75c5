#pragma once
// A terrain's detail per graphics quality level: applied when enabled and again whenever the
// settings window closes.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Terrain;
}

class TerrainGameSettings final : public engine::Behaviour {
 public:
  /// One quality level's terrain detail.
  struct Settings {
    int pixelError = 1;
    float treeDistance = 2000;
    float basemapDistance = 2000;
    float detailDistance = 250;
    float detailDensity = 1;
    void Describe(engine::Fields& f);
  };

  /// Indexed by quality level; a level beyond the list takes the last entry.
  std::vector<Settings> settings;
  engine::Ref<engine::Terrain> terrain;

  /// Sets the terrain from the current quality level's entry; an empty list changes nothing.
  void Apply();

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int closedToken_ = -1;
};
