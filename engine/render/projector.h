#pragma once
// Projects its material onto the scene (car head lights on the road); headless, its settings are kept.
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"

namespace engine {

class Material;

class Projector final : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Material* material = nullptr;
  /// Layers the projection does not fall on.
  LayerMask ignoreLayers = LayerMask::Nothing;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;
  float fieldOfView = 60.0f;
  float aspectRatio = 1.0f;
  bool orthographic = false;
  float orthographicSize = 10.0f;
};

}  // namespace engine
