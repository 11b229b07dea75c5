#pragma once
// Gives the renderer on its object a random one of its materials in one slot at each enabling.
#include <vector>

#include "engine/object/behaviour.h"

namespace engine {
class Material;
}

class RandomMaterial final : public engine::Behaviour {
 public:
  /// The renderer's material slot.
  int material = 0;
  std::vector<engine::Material*> materials;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
};
