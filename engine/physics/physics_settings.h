#pragma once
// The physics configuration asset (data/Resources/PhysicsSettings.json): the names of the 32
// layers, the pairs of layers that never collide, gravity and whether queries hit triggers.
//
//   {"layers": ["Default", "TransparentFX", ...], "ignore": [["Car", "Wheel"], ...]}
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector3.h"

namespace engine {

class PhysicsSettings : public Asset {
 public:
  /// Up to 32 names by layer index; an empty name leaves the layer unnamed.
  std::vector<std::string> layers;
  /// Pairs of layer names that do not collide.
  std::vector<std::vector<std::string>> ignore;
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;

  void Describe(Fields& f) override;

  /// Names the layers (engine::LayerMask); logs names it cannot use.
  void ApplyLayerNames() const;
  /// The collision mask of every layer: bit j of masks[i] set when layers i and j collide.
  void CollisionMasks(int (&masks)[32]) const;
};

}  // namespace engine
