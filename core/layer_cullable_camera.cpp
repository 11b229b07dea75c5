/*
 * Copies the scene's layer distances, times the level-of-detail bias, into a camera, and repeats
 * this whenever the quality level changes while enabled.
 */
#include "core/layer_cullable_camera.h"

#include "core/global_events.h"
#include "core/layer_cull_distances.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"

void LayerCullableCamera::Awake() {
  cam_.Reset(GetComponent<engine::Camera>());
  if (!cam_) engine::Debug::LogWarning("{0} {1}: no camera", "LayerCullableCamera", gameObject().Name());
}

void LayerCullableCamera::Start() { UpdateCamera(); }

void LayerCullableCamera::OnEnable() {
  GlobalEvents::onQualityLevelChanged.Subscribe(this, &LayerCullableCamera::OnQualityLevelChanged);
  // Instance() is null until a LayerCullDistances has run Awake; this pass then does nothing, and
  // the one in Start gets another chance.
  UpdateCamera();
}

void LayerCullableCamera::OnDisable() {
  GlobalEvents::onQualityLevelChanged.Unsubscribe(this, &LayerCullableCamera::OnQualityLevelChanged);
}

void LayerCullableCamera::OnQualityLevelChanged(int) { UpdateCamera(); }

void LayerCullableCamera::UpdateCamera() {
  LayerCullDistances* layers = LayerCullDistances::Instance();
  if (!layers || !cam_) return;
  // Starts from the camera's own values, so layers that no mask contains keep theirs.
  auto distances = cam_->layerCullDistances;
  const float bias = engine::QualitySettings::lodBias();
  for (const LayerDistance& entry : layers->layerDistances)
    for (int layer = 0; layer < 32; ++layer)
      if (entry.mask.Contains(layer)) distances[layer] = bias * static_cast<float>(entry.distance);
  cam_->layerCullDistances = distances;
}
