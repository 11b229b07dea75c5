#pragma once
// Gives the camera on its object the scene's per-layer culling distances, scaled by the quality
// level's level-of-detail bias, at start, on every enable and on every quality change.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
}

class LayerCullableCamera final : public engine::Behaviour {
 public:
  /// Writes the distances of LayerCullDistances::Instance() into the camera; nothing without one.
  void UpdateCamera();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnQualityLevelChanged(int level);

  engine::Ref<engine::Camera> cam_;
};
