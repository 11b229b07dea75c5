#pragma once
// Fixes the drawing order of the shared material of the renderer on its object at each enabling.
#include "engine/object/behaviour.h"

class MaterialRenderQueue final : public engine::Behaviour {
 public:
  int renderQueue = 3000;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
};
