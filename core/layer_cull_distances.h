#pragma once
// The scene's per-layer culling distances, which cameras with a LayerCullableCamera take,
// scaled by the quality level's level-of-detail bias.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"

/// One culling distance for the layers of a mask.
struct LayerDistance {
  std::string name = "name";
  engine::LayerMask mask;
  /// Metres, before the level-of-detail bias.
  int distance = 500;
  void Describe(engine::Fields& f);
};

class LayerCullDistances final : public engine::Behaviour {
 public:
  /// In order: a later entry overrides an earlier one for the same layer.
  std::vector<LayerDistance> layerDistances;

  /// The scene's distances (the last one created), or null.
  static LayerCullDistances* Instance();

  void Describe(engine::Fields& f) override;
  void Awake() override;
};
